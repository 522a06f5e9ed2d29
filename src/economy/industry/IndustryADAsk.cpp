/*
 * Pays the last turn's industry income once more, through either of two buttons. Show checks the
 * allowance and names the sum; the video goes through ADManager and the ticket through
 * StoreAndTicket, and RewardAD does the paying.
 */
#include "economy/industry/IndustryADAsk.h"

#include "economy/industry/IndustryCtrl.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "shop/ads/ADManager.h"

namespace {

double YearIncome() {
    return GameCtrl::instance->industryCtrl->yearIncome;
}

}  // namespace

void IndustryADAsk::Show() {
    if (!IsShowAD()) {
        return GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_adIndustryLimit"), SoundType::ClickFail);
    }
    SoundCtrl::Play(SoundType::Click);
    txTitle.SetText(Util::ToLanguageText("tx_code_adIndustryTitle", NumConverFunTool::UnitConverMOB(YearIncome())));
    // On the first offer this reads (1/1), the tries left before the tries allowed.
    txSurplusAD.SetText(Format("({0}/{1})", adAllowTime - hasWatchAD, adAllowTime));
    SetActive(true);
}

void IndustryADAsk::RewardAD() {
    SoundCtrl::Play(SoundType::MoneyRain3);
    // The allowance is used up here, on payment; merely opening the dialog or starting a video
    // leaves it untouched.
    ++hasWatchAD;
    Player::Instance().money += YearIncome();
    SetActive(false);
    GameHintCtrl::instance->Tell(
        Util::ToLanguageText("tx_code_adIndustryGet", NumConverFunTool::UnitConverMOB(YearIncome())));
    GameCtrl::instance->moneyRain.Play(MoneyRain::Size::Heavy);
}

void IndustryADAsk::WatchAD() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    ADManager::Instance().WatchAdIndustry();
}

// The payment travels as a callback, so StoreAndTicket decides if and when it runs.
void IndustryADAsk::GetADRewardFreeTicket() {
    m_StoreAndTicket.SpendTicket([this] { RewardAD(); });
}
