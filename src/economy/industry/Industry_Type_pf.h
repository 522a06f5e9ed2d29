#pragma once

#include <optional>
#include <string>

#include "economy/industry/IndustryData.h"
#include "engine/Ui.h"

class IndustryCtrl;

enum class IndustryState { None, Build, Open };

// A plot of land and the business on it. This is where a business's money moves.
class Industry_Type_pf : public ui::Panel {
public:
    Industry_Type_pf(ui::Node* parent, std::string name, IndustryCtrl& map, int number);

    // Null while the plot is empty.
    IndustryData* GetData() { return m_data ? &*m_data : nullptr; }
    double GetRealVale() const { return m_data ? m_data->GetRealVale() : 0; }

    // None of these asks whether the player can pay, or whether the year's upgrades are used up.
    void BuildIndustry(const IndustryData& kind);
    void UpLevel(bool tag_cost);
    void DownLevel();
    void SaleIndustry();
    void SupIndustry(double supMoney);
    void NextYear();

    void UpdateUI_ZhangGui();
    static std::string GetChildPropertyWord(ChildPropertyType type);
    // How many tenths of `value` a (negative) `loss` is, in words; empty beyond one to ten.
    static std::string GetLossContent(double loss, double value);

    const int industry_No;
    IndustryState state = IndustryState::None;

private:
    void OnUpdate() override;

    void CheckState();
    void DoNextYear();
    double IncomeMultiplier() const;
    void GoBankrupt();
    void PayOut(double amount, const std::string& summaryLine);
    void IndustryClose();
    void ReportTopLevel() const;

    void RefreshUI();
    void OnClickChoose();
    void ShowDetail();
    void OnClickUplevel();

    IndustryCtrl& ctrl;
    std::optional<IndustryData> m_data;
    int continueEearningYears = 0;

    ui::Button btnChoose{this, "btnChoose", [this] { OnClickChoose(); }};
    ui::Button btnDetail{this, "btnDetail", [this] { ShowDetail(); }};
    ui::Image icon{&btnDetail, "icon"};
    ui::Text txName{&btnDetail, "txName"};
    ui::Text txType{&btnDetail, "txType"};
    ui::Image imgChildIcon{&btnDetail, "imgChildIcon"};
    ui::Text txBuildTime{this, "txBuildTime"};
    ui::Node open_Obj{this, "open_Obj"};
    ui::Text txValue{&open_Obj, "txValue"};
    ui::Text txLevel{&open_Obj, "txLevel"};
    ui::Text txDeficit{&open_Obj, "txDeficit"};
    ui::Button up_Obj{&open_Obj, "up_Obj", [this] { OnClickUplevel(); }};
};
