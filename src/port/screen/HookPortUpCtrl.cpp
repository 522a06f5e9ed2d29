/*
 * Shows the port level with what it gives, and passes a purchase on to HookCtrl.
 */
#include "port/screen/HookPortUpCtrl.h"

#include "engine/Format.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "life/hints/MainHintCtrl.h"
#include "port/state/HookCtrl.h"

void HookPortUpCtrl::RefeshUI() {
    const HookData& data = HookCtrl::Instance().m_data;
    portLv_text.SetText(ToText(data.save.port_Lv));
    extraCount_text.SetText(ToText(data.GetExtraPortCount()));
    extraAdd_text.SetText(ToText(data.GetExtraAdd()) + "%");
    txTalentPoint.SetText(ToText(PlayerPrfsTools::PlayData.talentPoint, "N0"));
    upCost_text.SetText(ToText(data.GetUpPortLv(), "N0"));
    // At the top level GetUpPortLv still returns the last row's price, so the button must go, and
    // the price inside it goes too.
    up_btn.SetActive(!data.IsTopPortLevel());
}

void HookPortUpCtrl::OnClickUp() {
    HookCtrl& ctrl = HookCtrl::Instance();
    // UpPortLevel would refuse silently; this check is here to tell the player why.
    if (PlayerPrfsTools::PlayData.talentPoint < ctrl.m_data.GetUpPortLv()) {
        MainHintCtrl::instance->ShowTalentNotEnough();
        return MainHintCtrl::instance->ShowHintText();
    }
    ctrl.UpPortLevel();
    RefeshUI();
}
