/*
 * Draws one ship upgrade and handles its purchase. The card keeps no level or price of its own:
 * RefeshUI asks HookData for them each time, and a click goes to HookCtrl::UpShip and then moves
 * the guide on.
 */
#include "port/screen/ShipUpgradeCard.h"

#include "engine/Format.h"
#include "foundation/util/EnumNames.h"
#include "foundation/util/MoneyFormat.h"
#include "foundation/util/Util.h"
#include "life/hints/MainHintCtrl.h"
#include "port/screen/HookUICtrl.h"
#include "port/state/HookCtrl.h"

ShipUpgradeCard::ShipUpgradeCard(ui::Node* parent, std::string name, ShipUpgrade upgrade)
    : Panel(parent, std::move(name)), upgrade(upgrade) {}

void ShipUpgradeCard::RefeshUI() {
    const HookData& data = HookCtrl::Instance().m_data;
    const double cost = data.GetUpCost(upgrade);
    // An exact comparison works here, because GetUpCost returns the constant itself and not a
    // computed value.
    const bool atTop = cost == HookData::kNoFurtherLevel;
    icon.SetSprite(Util::ToLanguageImg(Format("port_up{0}", EnumName(upgrade))));
    txName.SetText(Util::ToLanguageText(Format("tx_port_up{0}", EnumName(upgrade))));
    txLevel.SetText(ToText(data.GetLevel(upgrade)) + Util::ToLanguageText("tx_ui_hookLvT"));
    txCost.SetText(atTop ? "" : MoneyFormat::Default(cost));
    btnUp.SetText(Util::ToLanguageText(atTop ? "tx_ui_upMax_hook" : "tx_ui_up_hook"));
    // CanUp is false both at the top level and while the purse is short, so the button is dead in
    // either case.
    btnUp.SetInteractable(data.CanUp(upgrade));
}

void ShipUpgradeCard::OnClickUp() {
    HookCtrl& ctrl = HookCtrl::Instance();
    SoundCtrl::Play(SoundType::ShipLvUp);
    if (ctrl.m_data.save.hook_money < ctrl.m_data.GetUpCost(upgrade)) {
        MainHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_HookNotEnough"), SoundType::ClickFail);
    }
    ctrl.UpShip(upgrade);
    // Does nothing unless the guide is showing.
    HookUICtrl::instance->guide.CheckContinue();
    RefeshUI();
}
