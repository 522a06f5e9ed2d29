/*
 * Keeps the clock and the single delayed call that the video driver relies on. `Run` waits
 * briefly, starts the driver and then raises the check event in an endless loop, from which the
 * driver times out silent requests.
 */
#include "shop/ads/ADManager.h"

#include "shop/CurrentScene.h"
#include "shop/offers/WatchADGetDiamond.h"

namespace {

constexpr float kStartDelay = 0.5f;
constexpr float dealtime = 1;

}  // namespace

void ADManager::ADGetDiamond() {
    // Refused before a video is requested, so nobody watches one for nothing.
    if (WatchADGetDiamond::VideosLeft() <= 0) return shop::Refuse("tx_code_maxADGetDiamondTip");
    m_Manager.Show(Placement::Diamonds);
}

void ADManager::DropPendingRewards() {
    for (const PlacementData& data : PlacementData::All()) data.flag = false;
}

void ADManager::DelayDo(std::function<void()> action, float waitTime) {
    if (!delatEvent.IsRunning()) delatEvent = After(waitTime, std::move(action));
}

void ADManager::AddCheckEvent(std::function<void(float)> eventAction) {
    CheckEvent.Subscribe(*this, std::move(eventAction));
}

void ADManager::OnCreated() {
    StartRoutine(Run());
}

Routine ADManager::Run() {
    co_await Seconds(kStartDelay);
    m_Manager.Init();
    while (true) {
        co_await Seconds(dealtime);
        CheckEvent(dealtime);
    }
}
