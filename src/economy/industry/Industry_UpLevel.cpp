/*
 * Confirms and carries out a paid upgrade. CanUpgrade is asked twice, once before the dialog opens
 * and again at the button, because Industry_Type_pf::UpLevel checks neither the cash nor the
 * yearly limit.
 */
#include "economy/industry/Industry_UpLevel.h"

#include "economy/industry/IndustryCtrl.h"
#include "economy/industry/Industry_Type_pf.h"
#include "family/dating/DateCtrl.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/Track.h"

namespace {

constexpr double kWan = 10'000;

enum class Asked { ToOpen, ToUpgrade };

// Says why not, when the business cannot be upgraded now. The dialog names the cost that the cash lacks; once open, its
// button only says that the cash is short.
bool CanUpgrade(const IndustryData& business, Asked asked) {
    std::string refusal;
    // The yearly limit comes first, so a player who is also short of cash hears of the limit,
    // which money would not lift.
    if (business.HasUsedYearsUps()) {
        refusal = Util::ToLanguageText("tx_code_UpMaxRound", business.MaxUpsPerYear());
    } else if (business.GetUpCost() > Player::Instance().money) {
        refusal = asked == Asked::ToOpen
                      ? Util::ToLanguageText("tx_code_UpCostTip",
                                             NumConverFunTool::UnitConverM(business.GetUpCost(), kWan, kWan))
                      : Util::ToLanguageText("tx_code_NotEnoughMoney_tip");
    }
    if (!refusal.empty()) GameHintCtrl::instance->ShowError(refusal);
    return refusal.empty();
}

}  // namespace

void Industry_UpLevel::Init(Industry_Type_pf& shown) {
    const IndustryData& business = *shown.GetData();
    // Runs before Open, so a refusal shows its message and no dialog.
    if (!CanUpgrade(business, Asked::ToOpen)) return;
    // From kHighestPricedLevel on, the dialog still opens, but with another text and no button.
    const bool priced = business.cur_level < IndustryData::kHighestPricedLevel;
    up_Button.SetActive(priced);
    cost_Tip.SetText(Util::ToLanguageText(priced ? "tx_code_UpCostTip" : "tx_code_UpMaxTip",
                                          NumConverFunTool::UnitConverMOB(business.GetUpCost())));
    Open(shown);
}

void Industry_UpLevel::OnClickUp() {
    // Closes before the check, so the dialog is gone whether the upgrade goes through or is
    // refused.
    SetActive(false);
    SoundCtrl::Play(SoundType::Click);
    if (!CanUpgrade(Business(), Asked::ToUpgrade)) return;

    // True makes the plot charge the cost.
    Plot().UpLevel(true);
    Track::LifeEvent("up_building");
    IndustryCtrl& map = *GameCtrl::instance->industryCtrl;
    // UpLevel may just have raised this flag, so it is read only afterwards. The offer's animation
    // then takes the place of the usual hints.
    if (map.tag_needToShowADAni) {
        SoundCtrl::Play(SoundType::IndustryADAppear);
        map.PlayAni_AD();
    } else {
        if (const auto& builder = DateCtrl::instance->ferePs_2002) builder->CheckAppearCondition();
        GameHintCtrl::instance->ShowHintText();
    }
}
