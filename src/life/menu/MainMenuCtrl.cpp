/*
 * Passes each button of the main menu on to a panel reached through MainCtrl. The account page
 * needs a connection: without one, the menu stays open and a hint is queued and shown instead.
 */
#include "life/menu/MainMenuCtrl.h"

#include "foundation/menu/MainCtrl.h"
#include "foundation/naming/WriteName.h"
#include "foundation/util/Util.h"
#include "life/hints/MainHintCtrl.h"
#include "life/menu/SelfSummary.h"
#include "online/OnlineConfig.h"
#include "online/account/AccountCtrl.h"
#include "online/announcements/AnnouncementManager.h"

void MainMenuCtrl::ClickAnnounce() {
    MainCtrl::instance->announcement->ShowAnnouncement();
}

void MainMenuCtrl::ClickAccount() {
    SoundCtrl::Play(SoundType::Click);
    if (OnlineConfig::IsReachable()) {
        MainCtrl::instance->account->SetActive(true);
        SetActive(false);
        return;
    }
    // The false keeps PopTab from playing, as the click has already made its sound.
    MainHintCtrl::instance->ShowMainOtherHint(Util::ToLanguageText("tx_code_account_needNet"), SoundType::PopTab, false,
                                              HintType_MainOther::Common);
    MainHintCtrl::instance->ShowHintText();
}

void MainMenuCtrl::ShowCareer() {
    MainCtrl::instance->selfSummary->Open();
}

void MainMenuCtrl::ShowRewriteName() {
    MainCtrl::instance->writeName->ShowRewriteName();
}
