/*
 * Shows the running port and opens its dialogs. OnClickShow starts the port if need be, and from
 * then on RefeshUI copies the state of HookCtrl into the widgets on each update. The boost's tune
 * follows the same refresh and is ended in OnHidden.
 */
#include "port/screen/HookUICtrl.h"

#include "engine/Format.h"
#include "engine/Numbers.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/MoneyFormat.h"
#include "foundation/util/Util.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"
#include "port/state/HookCtrl.h"

void HookUICtrl::OnClickShow() {
    HookCtrl& ctrl = HookCtrl::Instance();
    SoundCtrl::Play(SoundType::Click);
    Track::Event("enter_ship");
    // Must come before RefeshUI, since it may reset the earnings, pay for time away and begin the
    // guide.
    ctrl.Init();
    SetActive(true);
    // A guide that the port's start began, or that was left showing, stands over the screen.
    if (guide.IsActive()) guide.SetActive(true);
    RefeshUI();
    ctrl.ReportLevel();
}

void HookUICtrl::BeginGuid() {
    // The order must match the guide's texts: tx_port_guide_1 belongs to the first button here,
    // tx_port_guide_4 to the last.
    guide.BeginGuid({&count.btnUp, &load.btnUp, &speed.btnUp, &adTime_btn});
}

void HookUICtrl::OnHidden() {
    if (IsDestroyed() || IsActive()) return;  // the scene is going
    SetBoostMusic(false);
    HookCtrl::Instance().RefeshRedTip();
    StatsSDKInit::SendEvent("hook_portlv", ToText(PlayerPrfsTools::PlayData.hookSave.port_Lv));
}

void HookUICtrl::RefeshUI() {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    const HookData& data = HookCtrl::Instance().m_data;
    const double threshold = data.GetUpLvCost();
    money_text.SetText(MoneyFormat::Default(data.save.hook_money));
    lv_text.SetText(Util::ToLanguageText("tx_port_level", data.save.hook_Lv));
    // At the last level the threshold is -1, so the bar is shown full instead of dividing by it.
    lv_slider.SetValue(threshold > 0 ? data.save.hook_totalMoney / threshold : 1);
    for (ShipUpgradeCard* card : {&count, &load, &speed}) card->RefeshUI();
    m_ad30.SetActive(profile.allRound > 1 && profile.tag_onHookGuid);
    reward_Ani.SetActive(HookCtrl::ifNeedRedTip);
    RefeshAdTime();
}

void HookUICtrl::RefeshAdTime() {
    const HookCtrl& ctrl = HookCtrl::Instance();
    adTime_slider.SetActive(ctrl.IsBoosted());
    // The bar is full at the longest boost: 7200 seconds left of 28800 give 0.25.
    adTime_slider.SetValue(Round(ctrl.BoostLeft()) / HookCtrl::kMaxBoostSeconds);
    adTime_Text.SetText(HookADSpeed::GetTimeString());
    SetBoostMusic(ctrl.IsBoosted());
}

void HookUICtrl::SetBoostMusic(bool playing) {
    // RefeshAdTime calls this on each refresh, so the sound is touched only when the state
    // changes; otherwise the tune would be requested again every time.
    if (std::exchange(boostMusic, playing) != playing) SoundCtrl::PlayHookSpeedBg(playing);
}

void HookUICtrl::Open(ui::Dialog& dialog) {
    SoundCtrl::Play(SoundType::Click);
    dialog.SetActive(true);
}

void HookUICtrl::OnClickReward() {
    SoundCtrl::Play(SoundType::Click);
    m_rewardCtrl.ShowInit();
}
