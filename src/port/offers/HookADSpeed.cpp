#include "port/offers/HookADSpeed.h"

#include "engine/Numbers.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/TimeTool.h"
#include "port/screen/HookUICtrl.h"
#include "port/state/HookCtrl.h"
#include "shop/ads/ADManager.h"

void HookADSpeed::GrantHour() {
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
    slider.SetValue(Round(HookCtrl::Instance().BoostLeft()) / HookCtrl::kMaxBoostSeconds);
    txTime.SetText(GetTimeString());
}

void HookADSpeed::OnClickAD() {
    SoundCtrl::Play(SoundType::HookAddSpeedTime);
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
