/*
 * Lets the player settle the sex of the spouses by choosing between two portraits of the same
 * person. A tap swaps one chorus of welcome voices for the other. OK stores the choice in the
 * profile, starts the first game if the opening guide is waiting for it, and refreshes the archive
 * and the sign-in rewards.
 */
#include "family/home/FereChooseSex.h"

#include "family/home/WelcomeVoices.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/archive/ArchiveCtrl.h"
#include "honours/calendar/SignInRewardShow_7.h"
#include "life/hints/MainHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

namespace {
constexpr int kPortrayed = 1001;
// The order here is the order in which Chorus lists the voices.
constexpr std::array kMaleVoices{2001, 2003, 3003, 1003};
constexpr std::array kFemaleVoices{1001, 1002, 1003, 2002};

std::vector<std::shared_ptr<FerePersonBase>> Chorus(Sex sex) {
    std::vector<std::shared_ptr<FerePersonBase>> chorus;
    for (const int id : sex == Sex::Male ? kMaleVoices : kFemaleVoices)
        chorus.push_back(FerePersonDataDBModel::CopyOf(id, sex));
    return chorus;
}
}  // namespace

void FereChooseSex::Init() {
    Offer("tx_ui_beginChooseFere", {FerePersonDataDBModel::CopyOf(kPortrayed, Sex::Male),
                                    FerePersonDataDBModel::CopyOf(kPortrayed, Sex::Female)});
    // Has to follow Offer, which writes the candidates' own names on the cards.
    card1.SetText(Util::ToLanguageText("tx_ui_qiChiNanEr"));
    card2.SetText(Util::ToLanguageText("tx_ui_hongYanMeiJuan"));
    txTip.SetText(Util::ToLanguageText("tx_ui_fereSexTip"));
    txTip.SetActive(MainHintCtrl::instance->tag_showStartGuid);
}

void FereChooseSex::Preview() {
    // The other chorus is stopped first, so that the two do not sound together when the player
    // changes his mind.
    StopWelcomeVoices(Chorus(Other()->sex));
    PlayWelcomeVoices(Chorus(Chosen()->sex));
}

void FereChooseSex::OK() {
    SoundCtrl::Stop(Chosen()->GetBeforeMgSound());
    SoundCtrl::Stop(Other()->GetBeforeMgSound());
    PlayerPrfsTools::PlayData.fereSex = Chosen()->sex;
    PlayerPrfsTools::SaveUserData();
    // Only a new player's choice is reported; later changes are saved without an event.
    if (PlayerPrfsTools::PlayData.tag_FirstTimeIn) {
        const std::string gender(EnumName(Chosen()->sex));
        StatsSDKInit::SendEvent("newuser_SelectSex", gender);
        Track::Event("gender_choose", {{"gender", gender}});
    }
    SetActive(false);

    MainHintCtrl& hints = *MainHintCtrl::instance;
    if (hints.tag_showStartGuid) {
        // Cleared before the game starts, so that choosing again later does not start another.
        hints.tag_showStartGuid = false;
        MainCtrl::instance->StartLeisureMode();
    }
    hints.ShowHintText();
    // These two refreshes come after the new sex is stored in the profile.
    MainCtrl::instance->archiveCtrl->archive_FereCtrl.UpdateFereMsg();
    MainCtrl::instance->signInRewardShow_7->UpdateUI_RewardContent();
}
