/*
 * Declares the dialog that owns the pages, their lantern tabs and the two red points, all as child
 * nodes built with it. Each tab hands ShowItem its page together with itself, so page and lantern
 * change as a pair. Showing the dialog goes straight to Open, without the check that a tab click
 * makes.
 */
#pragma once

#include "engine/Ui.h"
#include "honours/archive/Archive_AchievementCtrl.h"
#include "honours/archive/Archive_ChallengeCtrl.h"
#include "honours/archive/Archive_FereCtrl.h"
#include "honours/archive/Archive_HeirloomCtrl.h"
#include "honours/archive/Archive_MarketCtrl.h"

// The main menu's collection book: five pages, each under a lantern that is lit while it shows.
class ArchiveCtrl : public ui::Dialog {
public:
    using Dialog::Dialog;

    // Builds the pages, each time the main menu starts.
    void Init();
    void ShowCtrl();

    Archive_FereCtrl archive_FereCtrl{this, "archive_FereCtrl", ui::hidden};

private:
    // The dialog starts at the spouses' page, whichever page was open before.
    void OnShown() override { Open(archive_FereCtrl, tabFere); }

    void ShowItem(ui::Node& item, ui::Button& lantern);
    void Open(ui::Node& item, ui::Button& lantern);
    bool MayLeavePage();
    void UpdateRedPoints();
    void CloseArchive();

    // Until Init has set this, ShowCtrl returns without showing anything.
    bool isInit = false;

    Archive_MarketCtrl archive_MarketCtrl{this, "archive_MarketCtrl", ui::hidden};
    Archive_AchievementCtrl archive_AchievementCtrl{this, "archive_AchievementCtrl", ui::hidden};
    Archive_ChallengeCtrl archive_ChallengeCtrl{this, "archive_ChallengeCtrl", ui::hidden};
    Archive_HeirloomCtrl archive_HeirloomCtrl{this, "archive_HeirloomCtrl", ui::hidden};

    ui::Button tabFere{this, "tabFere", [this] { ShowItem(archive_FereCtrl, tabFere); }};
    ui::Button tabMarket{this, "tabMarket", [this] { ShowItem(archive_MarketCtrl, tabMarket); }};
    ui::Button tabLines{this, "tabLines", [this] { ShowItem(archive_AchievementCtrl, tabLines); }};
    ui::Button tabChallenges{this, "tabChallenges", [this] { ShowItem(archive_ChallengeCtrl, tabChallenges); }};
    ui::Button tabHeirlooms{this, "tabHeirlooms", [this] { ShowItem(archive_HeirloomCtrl, tabHeirlooms); }};
    ui::Node maskRedPoint{this, "maskRedPoint", ui::hidden};
    ui::Node actRedPoint{this, "actRedPoint", ui::hidden};
    ui::Button btnClose{this, "btnClose", [this] { CloseArchive(); }};

    // Both point at members of this dialog and own nothing; they are null until the first Open,
    // which sets them together.
    ui::Node* openPage = nullptr;
    ui::Button* lastSelectLantern = nullptr;
};
