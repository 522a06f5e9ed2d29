/*
 * Keeps the window's two balances current: it redraws them whenever the menu reports a change, and
 * again on showing, when the first tab is opened too.
 */
#include "heirlooms/collection/HeirloomShow.h"

#include "engine/Format.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/profile/PlayerPrfsTools.h"

void HeirloomShow::OnCreated() {
    MainCtrl::instance->balancesChanged.Subscribe(*this, [this] { ShowBalances(); });
}

void HeirloomShow::OnShown() {
    tabs.ShowFirstTab();
    ShowBalances();
}

void HeirloomShow::ShowBalances() {
    txTalentPoint.SetText(ToText(PlayerPrfsTools::PlayData.talentPoint));
    txDiamond.SetText(ToText(PlayerPrfsTools::PlayData.diamond));
}
