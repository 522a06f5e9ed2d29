/*
 * Opens the family page from its tab and keeps two levels of red points in step, those of the
 * inner tabs and that of the family tab itself.
 */
#include "family/home/FamilyCtrl.h"

#include "foundation/sound/SoundCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/guides/GuidCtrl.h"
#include "seasons/DramaCtrl.h"

void FamilyCtrl::OnCreated() {
    TabBase_Normal& familyTab = GameCtrl::instance->SystemTab(TabType_Normal::Family);
    familyTab.SetHandler([this] { ShowFamily(); });
    // The methods that light a point go through this pointer, so they may be called only after
    // OnCreated.
    tabCtrl_Normal_redPoint.objRedPoint = &familyTab.objRedPoint;
    tabCtrl_Normal_redPoint.ShowFirstTab();
}

void FamilyCtrl::ShowFamily() {
    GameCtrl& game = *GameCtrl::instance;
    game.ShowPage(TabType_Normal::Family);
    // Under this ban the page returns to its first tab, without guide or sound.
    if (game.dramaCtrl->tag_s2_banPartOfFamily) {
        tabCtrl_Normal_redPoint.ShowFirstTab();
        return;
    }
    GuidCtrl::instance->CheckContinue();
    SoundCtrl::Play(SoundType::SwitchSecondTab);
}

void FamilyCtrl::ShowFereRedPoint() {
    tabFere.objRedPoint.SetActive(true);
    tabCtrl_Normal_redPoint.objRedPoint->SetActive(true);
}

void FamilyCtrl::HideFereRedPoint() {
    tabFere.objRedPoint.SetActive(false);
    // Rechecked instead of switched off, since the children's tab may still have news.
    tabCtrl_Normal_redPoint.CheckRedPointActive();
}

void FamilyCtrl::ShowChildRedPoint() {
    tabChild.objRedPoint.SetActive(true);
    tabCtrl_Normal_redPoint.objRedPoint->SetActive(true);
}

void FamilyCtrl::ShowChildren() {
    GameCtrl::instance->ShowPage(TabType_Normal::Family);
    tabCtrl_Normal_redPoint.ShowTargetTab(TabType_Normal_RedPoint::Child);
}
