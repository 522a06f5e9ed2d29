/*
 * Runs the archive dialog: Init builds the five pages, ShowCtrl shows the dialog, and Open swaps
 * the page and its lit lantern. Tabs go through ShowItem and the close button through
 * CloseArchive; both ask MayLeavePage first, so an incomplete market choice holds the player
 * there.
 */
#include "honours/archive/ArchiveCtrl.h"

#include "foundation/menu/MainCtrl.h"
#include "foundation/player/Global.h"
#include "foundation/sound/SoundCtrl.h"
#include "online/analytics/Track.h"

void ArchiveCtrl::Init() {
    archive_MarketCtrl.Init();
    archive_FereCtrl.Init();
    archive_AchievementCtrl.Init();
    archive_ChallengeCtrl.Init();
    archive_HeirloomCtrl.Init();
    isInit = true;
}

void ArchiveCtrl::ShowCtrl() {
    if (!isInit) return;
    SetActive(true);
    Track::Event("enter_map");
}

// The market's prompt answers any tab while the market may not be left, its own among them.
void ArchiveCtrl::ShowItem(ui::Node& item, ui::Button& lantern) {
    if (MayLeavePage() && &item != openPage) Open(item, lantern);
}

void ArchiveCtrl::Open(ui::Node& item, ui::Button& lantern) {
    // Null before the first page. On a reopened dialog it can be the very page about to open, so
    // hiding has to come before showing.
    if (openPage) openPage->SetActive(false);
    if (lastSelectLantern) lastSelectLantern->SetChecked(false);
    openPage = &item;
    lastSelectLantern = &lantern;
    item.SetActive(true);
    lantern.SetChecked(true);
    SoundCtrl::Play(SoundType::SwitchTab);
    // Comes after openPage has changed, since it clears the news flag of the page that is now
    // open.
    UpdateRedPoints();
}

bool ArchiveCtrl::MayLeavePage() {
    return openPage != &archive_MarketCtrl || archive_MarketCtrl.IsLeaveMarketPanel();
}

// A page that is shown has no more news.
void ArchiveCtrl::UpdateRedPoints() {
    if (openPage == &archive_MarketCtrl) Global::achieve_Masket = false;
    if (openPage == &archive_AchievementCtrl) Global::achieve_Achievement = false;
    maskRedPoint.SetActive(Global::achieve_Masket);
    actRedPoint.SetActive(Global::achieve_Achievement);
    MainCtrl::instance->CtrlAchieveRed();
}

void ArchiveCtrl::CloseArchive() {
    SoundCtrl::Play(SoundType::Close);
    if (MayLeavePage()) SetActive(false);
}
