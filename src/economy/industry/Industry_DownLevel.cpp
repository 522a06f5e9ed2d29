/*
 * Shows what a full sale and the loss of one level would each bring, then passes the player's
 * choice to the plot, which pays out the money. Init attaches the dialog to a plot through Open
 * before it reads Business.
 */
#include "economy/industry/Industry_DownLevel.h"

#include "economy/industry/Industry_Type_pf.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"

void Industry_DownLevel::Init(Industry_Type_pf& shown) {
    Open(shown);
    const IndustryData& business = Business();
    const auto moneyText = [](double money) { return NumConverFunTool::UnitConverM(money, 10'000, 10'000); };
    sale_Tip.SetText(Util::ToLanguageText("tx_code_SaleEarnTip", Util::ToLanguageText(business.name),
                                          moneyText(business.GetSaleMoney())));
    // At level 1 there is no lower level to price, and OnClickDown sells the whole business
    // instead.
    down_Tip.SetActive(business.cur_level > 1);
    down_Tip.SetText(Util::ToLanguageText("tx_industry_downTip", moneyText(business.GetDownEarn())));
}

void Industry_DownLevel::OnClickSale() {
    if (GameHintCtrl::instance->RefuseInBreakdown()) return;
    Plot().SaleIndustry();
    Finish();
}

void Industry_DownLevel::OnClickDown() {
    if (Business().cur_level > 1) {
        Plot().DownLevel();
    } else {
        // The last level goes as a sale does, and a breakdown forbids that.
        if (GameHintCtrl::instance->RefuseInBreakdown()) return;
        Plot().SaleIndustry();
    }
    Finish();
}
