/*
 * Prices the next plot and opens the purchase dialog with that price.
 */
#include "economy/industry/Industry_Land_pf.h"

#include "economy/industry/IndustryCtrl.h"
#include "economy/industry/IndustryData.h"
#include "engine/Numbers.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/guides/GuidCtrl.h"

void Industry_Land_pf::RefeshUI() {
    Player& player = Player::Instance();
    const std::vector<LandCost>& prices = LandCostDBModel::Instance().GetList();
    // The number of plots owned is the index of the next price: with 3 owned, prices[3], the
    // fourth entry, applies. Once the list is used up there is nothing left to sell.
    const std::size_t owned = player.GetIndustryList().size();
    if (owned >= prices.size()) return Destroy();

    // The fraction is cut off after the discount: 10,005 at a factor of 0.5 gives 5,002. The
    // label, the grey test and the dialog share this number.
    unlockPrice = TruncateToLong(static_cast<double>(prices[owned].costPrice) * player.Discount_BuyLand());
    unlockPrice_Text.SetText(
        Util::ToLanguageText("tx_ui_Industryprice", NumConverFunTool::UnitConverMOB(static_cast<double>(unlockPrice))));
}

void Industry_Land_pf::OnUpdate() {
    unlock_btn.SetGrey(Player::Instance().money < static_cast<double>(unlockPrice) ||
                       IndustryCtrl::EveryKindHasAPlot());
}

void Industry_Land_pf::OnClickBuyLand() {
    SoundCtrl::Play(SoundType::Click);
    GameCtrl::instance->industryCtrl->m_BuyLand_ctrl.Init(unlockPrice);
    GuidCtrl::instance->CheckContinue();
}
