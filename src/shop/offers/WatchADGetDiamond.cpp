/*
 * Grants diamonds for videos, with a daily count and a wait between two of them. DiamondADReward
 * books the reward, stores a new wait and restarts the countdown; the countdown locks the button
 * and writes the remaining seconds back as it runs. The profile holds the day's count, which picks
 * the next reward from a list whose length is also the daily limit.
 */
#include "shop/offers/WatchADGetDiamond.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Numbers.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "online/account/DataController.h"
#include "online/analytics/Track.h"
#include "shop/CurrentScene.h"
#include "shop/ads/ADManager.h"
#include "shop/ads/VideoCooldown.h"

namespace {

constexpr int kVideosPerDay = std::ssize(GameDataController::listDiamondADReward);

double NextReward() {
    // The clamp matters after the last video: the count then equals the length of the list, and
    // the display stays on the last entry.
    return GameDataController::listDiamondADReward[std::clamp(PlayerPrfsTools::PlayData.diamondAdTime, 0,
                                                              kVideosPerDay - 1)];
}

}  // namespace

int WatchADGetDiamond::VideosLeft() {
    return kVideosPerDay - PlayerPrfsTools::PlayData.diamondAdTime;
}

void WatchADGetDiamond::UpdateUI() {
    txContent.SetText(ToText(NextReward()));
    txSurplus.SetText(Format("({0}/{1})", VideosLeft(), kVideosPerDay));
}

void WatchADGetDiamond::WatchAD() {
    if (VideosLeft() > 0) SoundCtrl::Play(SoundType::Click);
    ADManager::Instance().ADGetDiamond();
}

void WatchADGetDiamond::DiamondADReward() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    // Read before the count goes up: with 2 videos watched this pays the third entry, and a read
    // after the increment would pay the fourth.
    const double reward = NextReward();
    ++profile.diamondAdTime;
    profile.diamond += reward;
    Track::Gained(Track::Resource::Diamond, reward, "广告");
    PlayerPrfsTools::SaveUserData();
    // Has to come before CheckCD, which reads the wait back from the store.
    kDiamondCooldown.Store(GameDataController::ADCD_mainGetDiamond);
    DataController::AutoUploadUserData();

    UpdateUI();
    CheckCD();
    shop::RefreshBalances();
    shop::AnnounceDiamonds(reward);
}

void WatchADGetDiamond::OnShown() {
    CheckCD();
    UpdateUI();
}

void WatchADGetDiamond::CheckCD() {
    if (!IsVisible() || VideosLeft() <= 0) return;
    // Ends the running countdown first, as two at once would both write to the store.
    countdown.Stop();
    countdown = StartRoutine(CalCDSurplus(kDiamondCooldown.Left()));
}

Routine WatchADGetDiamond::CalCDSurplus(float left) {
    ShowCooldown(left);
    while (left > 0) {
        co_await Seconds(1);
        // Storing each second also renews the recorded time, so Left can go on from here after the
        // popup was hidden.
        kDiamondCooldown.Store(--left);
        ShowCooldown(left);
    }
}

void WatchADGetDiamond::ShowCooldown(float left) {
    const bool waiting = left > 0;
    btn.SetInteractable(!waiting);
    txContent.SetActive(!waiting);
    txCD.SetActive(waiting);
    txCD.SetText(ToText(RoundToInt(left)) + "s");
}
