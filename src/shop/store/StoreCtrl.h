#pragma once

#include <vector>

#include "foundation/widgets/Tabs.h"
#include "shop/SceneDialog.h"
#include "shop/packs/StoreDiamond.h"
#include "shop/spouses/StoreUnlockFere.h"
#include "shop/store/StoreTalent.h"
#include "shop/store/StoreTicket.h"
#include "shop/store/StoreType.h"

// Shows or hides those of the objects that still exist.
void SetAllActive(const std::vector<Handle<ui::Node>>& objects, bool active);

// The shop: four pages under a row of tabs, and the player's balances.
class StoreCtrl : public SceneDialog<StoreCtrl> {
public:
    using SceneDialog::SceneDialog;

    // Builds the pages.
    void Init();

    // Opens the shop at that page.
    void ShowItem(StoreType myStoreType);
    // Opens it at the tickets in place of an offer, which comes back when the shop closes.
    void OpenStore(std::vector<Handle<ui::Node>> offer);
    void CloseStore();

    void UpdateUI();
    // Turns to the diamond packs and says why.
    void ShowDiamongNotEnough();

private:
    void OnShown() override { UpdateUI(); }

    ui::Text txTalentPoint{this, "txTalentPoint"};
    ui::Text txDiamond{this, "txDiamond"};
    ui::Button btnClose{this, "btnClose", [this] { CloseStore(); }};

    ui::Node pages{this, "pages"};
    StoreDiamond m_StoreDiamond{&pages, "m_StoreDiamond"};
    StoreTalent storeTalent{&pages, "storeTalent"};
    StoreTicket m_StoreTicket{&pages, "m_StoreTicket"};
    StoreUnlockFere m_StoreUnlockFere{&pages, "m_StoreUnlockFere"};

    TabCtrl_Normal m_TabCtrl_Normal{this, "tabs"};
    TabBase_Normal tabDiamond{&m_TabCtrl_Normal, "tabDiamond", TabType_Normal::Diamond, &m_StoreDiamond};
    TabBase_Normal tabTalent{&m_TabCtrl_Normal, "tabTalent", TabType_Normal::Talent, &storeTalent};
    TabBase_Normal tabTicket{&m_TabCtrl_Normal, "tabTicket", TabType_Normal::Ticket, &m_StoreTicket};
    TabBase_Normal tabUnlockFere{&m_TabCtrl_Normal, "tabUnlockFere", TabType_Normal::UnlockFere, &m_StoreUnlockFere};

    ui::Dialog diamongNotEnough{this, "diamongNotEnough", ui::View{"StoreShortage"}};
    ui::Button btnOK{&diamongNotEnough, "btnOK", [this] { diamongNotEnough.SetActive(false); }};

    std::vector<Handle<ui::Node>> needShowObjList;
};
