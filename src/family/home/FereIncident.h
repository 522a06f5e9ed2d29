#pragma once

#include <memory>

#include "engine/Ui.h"
#include "life/hints/TextBox.h"

class FereIncident;
class FerePersonBase;

// One annoyed spouse, and the gift that would make peace.
class FereIncidentItem : public ui::Panel {
public:
    FereIncidentItem(ui::Node* parent, std::string name, FereIncident& owner, std::shared_ptr<FerePersonBase> fere);
    void UpdateUI();

private:
    void Pacify();

    FereIncident& incident;
    std::shared_ptr<FerePersonBase> fereData;
    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txCost{this, "txCost"};
    ui::Button btnPacify{this, "btnPacify", [this] { Pacify(); }};
    ui::Node hasPacify{this, "hasPacify"};
};

// Tells who of the ignored spouses calmed down and who left.
class FereAfterIncident : public TextBox {
public:
    using TextBox::TextBox;
    void Init(const std::vector<std::shared_ptr<FerePersonBase>>& listFere);
};

// The yearly check for jealousy, and the dialog in which the player pacifies the annoyed spouses or risks their going.
class FereIncident : public ui::Dialog {
public:
    FereIncident(ui::Node* parent, std::string name);
    void CheckFereIncident();
    void Init();
    void UpdateUI();

private:
    void Ignore();
    void OnClickClose();

    std::vector<std::shared_ptr<FerePersonBase>> listFere;  // this year's annoyed spouses
    bool tag_finish = false;                                // all of them are pacified

    FereAfterIncident& fereAfterIncident;  // a sibling, since it outlasts this dialog
    ui::Image bg{this, "bg"};
    ui::Text txAside{this, "txAside"};
    ui::Text txTip2{this, "txTip2"};
    ui::List<FereIncidentItem> listItem{this, "listItem"};
    ui::Button btnIgnore{this, "btnIgnore", [this] { Ignore(); }};
    ui::Button btnClose{this, "btnClose", [this] { OnClickClose(); }};
};
