#pragma once

#include <memory>
#include <optional>

#include "economy/bank/BankArea.h"

class ChildEntity;

// The bank's page: the main bank, its branches, and their year of interest or storm.
class BankArea_Main : public ui::Panel {
public:
    using Panel::Panel;

    static constexpr int buildReputationLimit = 1000;
    static constexpr int brokenReputationDecLow = -200;    // for paying a storm's deficit
    static constexpr int brokenReputationDecHigh = -2000;  // for a break-up

    // What a manager whose coefficient is -1 (dreadful) to 1 (brilliant) multiplies the risk by: 1.6 to 0.4.
    static float ManagerRiskFactor(double coefficient);
    // The same, as the change of the risk in per cent rounded once to a tenth: what every text writes.
    static double ManagerSway(double coefficient);
    // The risk in percent under such a manager.
    static float ManagedRisk(float risk, double coefficient);
    // A year's interest less its bad debt, which is a fraction of the deposits.
    static double YearResult(double deposits, double badDebt);

    void Init();
    void NextYear();

    // Founding takes the build cost from the cash; the caller has checked that it is there.
    void Build();
    void Seal();
    void OnBranchBuilt(const BankData& branch);
    void OnBranchSold(const BankData& branch);

    // The two ways out of a storm's deficit. A break-up returns the scenario's hint about it, if there is one.
    void PayDeficit();
    std::optional<std::string> BreakUp();

    // Risk, in percent. The rate is the manager's work; the storm draw uses the one recorded before his new year.
    float Rate_FinanciaRisk() const;
    void AddRiskRate(float exRate);
    void RecordFormerRiskRate() { rate_financiaRisk_former = Rate_FinanciaRisk(); }

    double Suck() const;  // all deposits
    const BankData& GetData() const;
    // The name on the signboard: `name` and the word for a head office.
    std::string GetTitle() const;

    void UpdateUI();
    void UpdateUI_Storm();

    std::string name;
    BankState state = BankState::WaitBuild;
    std::shared_ptr<ChildEntity> childEntity;  // the manager; the child sets and clears it
    double allBuildCost = 0;
    double allManageCost = 0;
    double finalEearning = 0;         // this year's result
    bool tag_breakUpWarning = false;  // a deficit awaits the player's decision
    int createCount = 0;              // the most sites held at once

    ui::Node objItem{this, "objItem"};
    ui::List<BankArea> listArea{&objItem, "listArea"};

private:
    static constexpr float kLeastRisk = 2;

    void Click();
    void ShowDetail();
    void SealMainBankAsk();

    bool DrawStorm();
    void SettleYear(bool storm);
    void NextYearFinalStep();
    void DriftRisk();
    void SetRisk(float risk);
    void CloseDown();

    float rate_financiaRisk = kLeastRisk;
    float rate_financiaRisk_former = 0;
    int allowBreakCal = 0;  // years in which a storm is ignored
    double Suck_last = 0;
    bool tag_halfRiskRate = true;  // an eased life's first founding halves the risk

    ui::Text txName{this, "txName"};
    ui::Button btnBuild{this, "btnBuild", [this] { Click(); }};
    ui::Node objBuildContent{this, "objBuildContent"};
    ui::Button btnDetail{&objBuildContent, "btnDetail", [this] { ShowDetail(); }};
    ui::Button btnSeal{&objBuildContent, "btnSeal", [this] { SealMainBankAsk(); }};
    ui::Gauge bgDanger{&objBuildContent, "bgDanger"};
    ui::Text txDanger{&objBuildContent, "txDanger"};
    ui::Text txBuildCost{&objBuildContent, "txBuildCost"};
    ui::Text txManage{&objBuildContent, "txManage"};
    ui::Text txSuck{&objBuildContent, "txSuck"};
    ui::Text txHostName{&objBuildContent, "txHostName"};
    ui::Image iconHost{&objBuildContent, "iconHost"};
};
