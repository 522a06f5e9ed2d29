/*
 * Runs the page of equipment slots: showing what lies in them, equipping and taking out heirlooms,
 * and unlocking slots for diamonds. Choosing a heirloom opens its detail dialog, which passes the
 * change to HeirloomCtrl; the page listens to that controller's `changed` event and redraws its
 * slots. Unlocking goes through a question first, with `unlocking` carrying the slot from the
 * question to the purchase.
 */
#include "heirlooms/equip/HeirloomEquip.h"

#include "foundation/menu/MainCtrl.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "life/hints/MainHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

namespace {

// Indexed by slot, so it needs an entry for each of the grooveCount slots; one left out would cost
// 0.
constexpr double listUnlockGrooveCost[HeirloomCtrl::grooveCount] = {0, 200, 200};

void Refuse(const char* key) {
    MainHintCtrl::instance->Tell(Util::ToLanguageText(key), SoundType::ClickFail);
}

}  // namespace

void HeirloomEquipItemMsg::Init(HeirloomCtrl::Heirloom heirloom) {
    heirloomEntity = std::move(heirloom);
    card.Show(heirloomEntity.get());
    objBtnDischarge.SetActive(heirloomEntity->saveData.tag_equip);
    // Exactly one of the two buttons shows: take out for an equipped heirloom, equip for any
    // other.
    btnEquip.SetActive(!objBtnDischarge.IsActive());
    btnEquip.SetGrey(HeirloomCtrl::Instance().GetFreeGrooveIndex() < 0);
    SetActive(true);
}

void HeirloomEquipItemMsg::Click_Equip() {
    SetActive(false);
    HeirloomCtrl& heirlooms = HeirloomCtrl::Instance();
    // Looked up again at the click, since the grey button in Init reflects the slots as they were
    // when the dialog opened. A negative index means no slot is free.
    const int slot = heirlooms.GetFreeGrooveIndex();
    if (slot < 0) return Refuse("tx_code_dischargeHeirloom");
    // The heirloom is offered to its slot before a copy already there turns it away.
    SoundCtrl::Play(SoundType::HeirloomLoad);
    if (heirlooms.CheckSameEquip(*heirloomEntity)) return Refuse("tx_code_notAllowEquipSameItem");
    heirlooms.Equip(*heirloomEntity, slot);
}

void HeirloomEquipItemMsg::Click_Discharge() {
    SoundCtrl::Play(SoundType::HeirloomUnload);
    HeirloomCtrl::Instance().Discharge(*heirloomEntity);
    SetActive(false);
}

HeirloomEquip::HeirloomEquip(ui::Node* parent, std::string name) : Panel(parent, std::move(name)) {
    for (int slot = 0; slot < HeirloomCtrl::grooveCount; ++slot) {
        // The handlers capture the slot by value, because the loop variable is gone by the time
        // they run.
        HeirloomEquipGroove_New& groove = grooves.Add();
        groove.objLock.SetHandler([this, slot] { ShowUnlockTab_Equip(slot); });
        groove.btn.SetHandler([this, slot] {
            SoundCtrl::Play(SoundType::Click);
            heirloomEquipItemMsg.Init(HeirloomCtrl::Instance().GetEquipped(slot));
        });
    }
    HeirloomCtrl::Instance().changed.Subscribe(*this, [this] { UpdateGrooveData(); });
}

void HeirloomEquip::ReportGrooves() {
    const auto& unlocked = PlayerPrfsTools::PlayData.heirloomEquipGrooveUnlockSave.listUnlock;
    // A nonzero entry is an open slot: for 1, 0, 1 the report is 3 - 1 = 2.
    Track::UserSet({{"current_grooveCount", std::ssize(unlocked) - std::ranges::count(unlocked, 0)}});
}

void HeirloomEquip::UpdateGrooveData() {
    int slot = 0;
    for (HeirloomEquipGroove_New* groove : grooves.Rows()) {
        groove->Show(HeirloomCtrl::Instance().GetEquipped(slot).get());
        groove->objLock.SetActive(!HeirloomCtrl::IsUnlocked(slot));
        groove->objLock.SetText(ToText(listUnlockGrooveCost[slot]) + Util::ToLanguageText("tx_code_useDiaUnlock"));
        ++slot;
    }
}

void HeirloomEquip::ShowUnlockTab_Equip(int slot) {
    SoundCtrl::Play(SoundType::Click);
    // The confirm button passes no argument, so Unlock reads the slot from here.
    unlocking = slot;
    txCost.SetText(ToText(listUnlockGrooveCost[slot]));
    heirloomUnlockGroove_Equip.SetActive(true);
}

void HeirloomEquip::Unlock() {
    // The question closes whatever the outcome, so the hint about missing diamonds is not covered
    // by it.
    heirloomUnlockGroove_Equip.SetActive(false);
    const double price = listUnlockGrooveCost[unlocking];
    if (PlayerPrfsTools::PlayData.diamond < price) {
        MainHintCtrl::instance->ShowDiamondNotEnough();
        return MainHintCtrl::instance->ShowHintText();
    }

    SoundCtrl::Play(SoundType::CostMoney);
    PlayerPrfsTools::PlayData.diamond -= price;
    // The slot is recorded before the redraw and the report below, which both read the unlocked
    // state.
    PlayerPrfsTools::WriteHeirloomEquipGrooveData(unlocking);
    UpdateGrooveData();
    // Blocks the page during the clip; the clip's event at 0.5 seconds lifts the block again.
    objGrooveMask.SetActive(true);
    ani.Play("HeirloomGroove_Unlock");
    MainCtrl::instance->UpdateDiamond();

    ReportGrooves();
    StatsSDKInit::SendEvent("heirloomUnlockGroove");
    Track::Spent(Track::Resource::Diamond, price, "解锁装备槽");
}
