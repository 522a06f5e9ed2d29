#pragma once

#include "shop/SceneDialog.h"
#include "shop/offers/MoneyOffer.h"

// The benefactor: five times in a life, a growing sum of money for a video or for diamonds.
class WatchADAddMoney : public SceneDialog<WatchADAddMoney> {
public:
    using SceneDialog::SceneDialog;

    void ShowMsg();
    // The video's reward. Its sum is worked out now, and in whole taels.
    void WatchMovicADReward();

private:
    void UpdateData();
    void UpdateUI_Count();
    void WatchAdAddMoney();
    void CostDiamondAddMoney();
    // Closes the offer and says so if the life has no use of it left.
    bool RefuseIfUsedUp();
    void Pay(const MoneyOffer& terms, double sum);

    ui::Text txAddMoney{this, "txAddMoney"};
    ui::Text txAddMoneyCostDia{this, "txAddMoneyCostDia"};
    ui::Text txContent_Count{this, "txContent_Count"};
    ui::Button btnAD{this, "btnAD", [this] { WatchAdAddMoney(); }};
    ui::Button btnDiamond{this, "btnDiamond", [this] { CostDiamondAddMoney(); }};
    ui::Button btnClose{this, "btnClose", [this] { Hide(); }};

    // As shown.
    MoneyOffer offer;
    double addAllMoney = 0;
};
