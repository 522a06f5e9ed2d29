/*
 * Shows the boost that is left and adds to it. A guide click and a spent ticket both go through
 * GrantHour, which starts the bar's filling and passes the time to HookCtrl. While FillSlider runs
 * it alone moves the bar, though the text already shows the new time.
 */
#include "port/offers/HookADSpeed.h"

#include "engine/Numbers.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/TimeTool.h"
#include "port/screen/HookUICtrl.h"
#include "port/state/HookCtrl.h"
#include "shop/ads/ADManager.h"

namespace {
// An hour takes 15 steps, about 0.3 s.
constexpr float kFillStep = 240;  // seconds of boost
constexpr float kFillInterval = 0.02f;
}  // namespace

HookADSpeed::HookADSpeed(ui::Node* parent, std::string name) : Dialog(parent, std::move(name)) {
    slider.SetRange(0, HookCtrl::kMaxBoostSeconds);
    handle.SetActive(false);
}

void HookADSpeed::GrantHour() {
    // The filling has to start before UpdateUI, which would otherwise jump the bar straight to the
    // new total.
    UpdateAdTime(HookCtrl::kBoostGrantSeconds);
    HookCtrl::Instance().AdGetTime(HookCtrl::kBoostGrantSeconds);
    UpdateUI();
}

std::string HookADSpeed::GetTimeString() {
    return TimeTool::TranslateTimeFormat(HookCtrl::Instance().BoostLeft());
}

void HookADSpeed::UpdateUI() {
    const bool guided = PlayerPrfsTools::PlayData.tag_onHookGuid;
    paid.SetActive(guided);
    btnGuide.SetActive(!guided);
    if (!filling.IsRunning()) slider.SetValue(Round(HookCtrl::Instance().BoostLeft()));
    txTime.SetText(GetTimeString());
}

void HookADSpeed::UpdateAdTime(float addTime) {
    // A second hour that comes while the bar fills is added to what it has still to show.
    toFill += addTime;
    handle.SetActive(true);
    if (!filling.IsRunning()) filling = StartRoutine(FillSlider());
}

Routine HookADSpeed::FillSlider() {
    for (; toFill > 0; toFill -= kFillStep) {
        slider.SetValue(slider.GetValue() + kFillStep);
        co_await Seconds(kFillInterval);
    }
    // A time that is no multiple of the step ends below zero: 100 would leave -140, to be missed
    // from the next filling.
    toFill = 0;
    handle.SetActive(false);
}

void HookADSpeed::OnClickAD() {
    SoundCtrl::Play(SoundType::HookAddSpeedTime);
    // Here the click only asks for the video; no time is granted yet.
    if (PlayerPrfsTools::PlayData.tag_onHookGuid) return ADManager::Instance().ShowAdOnHookSpeed();
    HookUICtrl::instance->guide.CheckContinue();
    GrantHour();
}

void HookADSpeed::GetADRewardFreeTicket() {
    m_StoreAndTicket.SpendTicket([this] {
        SoundCtrl::Play(SoundType::HookAddSpeedTime);
        GrantHour();
    });
}
