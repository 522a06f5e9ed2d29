/*
 * Opens and closes the shop, switches its tabs and redraws the balances. ShowItem is the common
 * way in, used by OpenStore and ShowDiamongNotEnough too. OpenStore puts the caller's objects away
 * and CloseStore brings them back, with needShowObjList holding them in between.
 */
#include "shop/store/StoreCtrl.h"

#include <utility>

#include "engine/Format.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"

void SetAllActive(const std::vector<Handle<ui::Node>>& objects, bool active) {
    for (ui::Node* object : objects) {
        if (object) object->SetActive(active);
    }
}

void StoreCtrl::Init() {
    // The talent, diamond and ticket pages take their cards from the GameDataController tables, so
    // StoreDataDBModel::Init has to fill those before this runs.
    storeTalent.Init();
    m_StoreDiamond.Init();
    m_StoreTicket.Init();
    m_StoreUnlockFere.Init();
}

void StoreCtrl::ShowItem(StoreType myStoreType) {
    SoundCtrl::Play(SoundType::Click);
    // A type without a tab, such as None, matches none of the lines below, so no tab is chosen
    // after this.
    m_TabCtrl_Normal.HideAll();
    if (myStoreType == StoreType::Diamond) m_TabCtrl_Normal.ShowTargetTab(TabType_Normal::Diamond);
    if (myStoreType == StoreType::Talent) m_TabCtrl_Normal.ShowTargetTab(TabType_Normal::Talent);
    if (myStoreType == StoreType::FreeTicket) m_TabCtrl_Normal.ShowTargetTab(TabType_Normal::Ticket);
    if (myStoreType == StoreType::Unlock) m_TabCtrl_Normal.ShowTargetTab(TabType_Normal::UnlockFere);
    // Showing it again would raise it over a hint that is open.
    if (!IsActive()) SetActive(true);
}

void StoreCtrl::OpenStore(std::vector<Handle<ui::Node>> offer) {
    needShowObjList = std::move(offer);
    SetAllActive(needShowObjList, false);
    ShowItem(StoreType::FreeTicket);
}

void StoreCtrl::CloseStore() {
    Hide();
    // The exchange empties the list, so a shop opened later through ShowItem does not bring back
    // an old offer when it closes.
    SetAllActive(std::exchange(needShowObjList, {}), true);
}

void StoreCtrl::UpdateUI() {
    txTalentPoint.SetText(ToText(PlayerPrfsTools::PlayData.talentPoint));
    txDiamond.SetText(ToText(PlayerPrfsTools::PlayData.diamond));
    m_StoreTicket.UpdateFreeTicket();
    m_StoreDiamond.UpdateFirstCharge();
}

void StoreCtrl::ShowDiamongNotEnough() {
    SoundCtrl::Play(SoundType::ClickFail);
    ShowItem(StoreType::Diamond);
    diamongNotEnough.SetActive(true);
}
