/*
 * Offers the next plot at a given price, or says why it cannot be had. Init chooses the text and
 * shows or hides the buy button; the purchase itself, with its own checks, is left to
 * IndustryCtrl.
 */
#include "economy/industry/Industry_BuyLand.h"

#include <cmath>

#include "economy/industry/IndustryCtrl.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/guides/GuidCtrl.h"

void Industry_BuyLand::Init(std::int64_t price) {
    using NumConverFunTool::UnitConverMOB;
    costMoney = price;
    SetActive(true);
    // A plot that no business could stand on is refused before any sum is named, so that nobody saves up for it.
    if (IndustryCtrl::EveryKindHasAPlot()) {
        txContent.SetText(Util::ToLanguageText("tx_code_noKindForLand"));
        btnBuy.SetActive(false);
        return;
    }
    const auto cost = static_cast<double>(price);
    // Cash counts in whole units: 999.6 against a price of 1000 lacks 1, not 0.4.
    const double lacking = cost - std::trunc(Player::Instance().money);
    txContent.SetText(lacking > 0 ? Util::ToLanguageText("tx_code_cantbuyLand", IndustryCtrl::GetLandCount() + 1,
                                                         UnitConverMOB(lacking))
                                  : Util::ToLanguageText("tx_code_canbuyLand", UnitConverMOB(cost)));
    // Set on both outcomes, as an earlier opening may have hidden the button.
    btnBuy.SetActive(lacking <= 0);
}

void Industry_BuyLand::OnClickBuyLand() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    // Charges the price given when the dialog was opened.
    GameCtrl::instance->industryCtrl->BuyOneLand(costMoney);
    GuidCtrl::instance->CheckContinue();
}
