/*
 * Opens the popup for a claimed reward, whose ID must be in the reward table because its entry is
 * used directly, and shows the hint text on closing.
 */
#include "port/rewards/HookGetRewardTip.h"

#include "foundation/sound/SoundCtrl.h"
#include "life/hints/MainHintCtrl.h"
#include "port/rewards/HookReward.h"

void HookGetRewardTip::Init(const std::string& context, int rewardID) {
    txContext.SetText(context);
    picture.SetSprite(HookRewardDBModel::Instance().Get(rewardID)->GetRewardSprite());
    SetActive(true);
}

void HookGetRewardTip::OnClickClose() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    MainHintCtrl::instance->ShowHintText();
}
