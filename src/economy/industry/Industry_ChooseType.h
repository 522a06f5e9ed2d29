#pragma once

#include <functional>

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

class Industry_Type_pf;
struct IndustryData;

// One kind in the chooser. A locked kind keeps its secret; one that already stands on a plot cannot be tapped.
class Industry_Choose_Item : public ui::Panel {
public:
    Industry_Choose_Item(ui::Node* parent, std::string name, const IndustryData& kind, std::function<void()> onClick);

    void Refresh(const IndustryData* chosen);

private:
    const IndustryData& m_data;

    ui::Button choose_Btn;
    ui::Image industry_Image{this, "industry_Image"};
    ui::Text industry_Name{this, "industry_Name"};
    ui::Text txType{this, "txType"};
    ui::Node locked{this, "locked"};
    ui::Node standing{this, "standing"};
};

// Chooses what to build on an empty plot.
class Industry_ChooseType : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(Industry_Type_pf& emptyPlot);

    ui::List<Industry_Choose_Item> m_Choose_Item{this, "m_Choose_Item"};
    ui::Button btnBuild{this, "btnBuild", [this] { BuildIndustry(); }};

private:
    void OnClickChoose(const IndustryData& kind);
    void ChooseOneType(const IndustryData* kind);
    void BuildIndustry();

    Handle<Industry_Type_pf> plot;
    const IndustryData* chooseIndustry = nullptr;

    ui::Node notChoose_Obj{this, "notChoose_Obj"};
    ui::Node hasChoose_Obj{this, "hasChoose_Obj"};
    ui::Text txDescription{&hasChoose_Obj, "txDescription"};
    ui::Text txBuildTime{&hasChoose_Obj, "txBuildTime"};
    ui::Text txCost{&hasChoose_Obj, "txCost"};
    CloseButton btnClose{this};
};
