/*
 * Fills the popup from today's saved mission and passes each button on. The plain claim goes
 * straight to DailyMissionCtrl, the video to ADManager, and the ticket to StoreAndTicket, whose
 * callback claims the doubled reward. The video and ticket paths first look at the saved flag
 * again and only close the popup when no reward waits.
 */
#include "honours/missions/DailyMissionHint.h"

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/achievements/AchievementData.h"
#include "honours/missions/DailyMissionCtrl.h"
#include "honours/missions/DailyMissionState.h"
#include "shop/ads/ADManager.h"

namespace {

// A new day may have taken the reward away while the popup was open.
bool IsRewardWaiting() {
    return PlayerPrfsTools::PlayData.dailyMissionData.isEligibleForAward;
}

}  // namespace

void DailyMissionHint::ShowDailyMissionHint() {
    const AchievementData& mission = AchievementDataDBModel::Require(DailyMissionState::GetID());
    // Read after GetID(), which lifts a negative count to 0 in the saved data while missions are
    // still open. value() throws if that position has no reward.
    const int position = PlayerPrfsTools::PlayData.dailyMissionData.missionAccomplishedCount;
    const Payout reward = DailyMissionCtrl::RewardAt(position).value();
    Img_FinshiedMissionIcon.SetSprite(mission.GetPicture());
    Text_Name.SetText(Util::ToLanguageText("tx_code_DailyMission_TextThree") + mission.GetName() +
                      Util::ToLanguageText("tx_code_DailyMission_TextFour"));
    Img_AwardICon.SetSprite(reward.GetPicture());
    Text_Get.SetText(ToText(reward.amount));
    SetActive(true);
}

void DailyMissionHint::OnClikGetAtOnce() {
    DailyMissionCtrl::instance->GetAward();
    SetActive(false);
}

void DailyMissionHint::OnClickAD() {
    SoundCtrl::Play(SoundType::Click);
    if (!IsRewardWaiting()) return SetActive(false);
    // Nothing is paid here, and the popup stays open while the video is asked for.
    ADManager::Instance().ShowAdOnDailyMissionDoubleIncome();
}

void DailyMissionHint::GetADRewardFreeTicket() {
    if (!IsRewardWaiting()) return SetActive(false);
    m_StoreAndTicket.SpendTicket([] { DailyMissionCtrl::instance->GetAwardAD(); });
}
