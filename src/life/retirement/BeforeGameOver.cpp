/*
 * Carries out the player's answer to the offer of more years. The gift and the ticket meet in
 * GrantExtension, the video is handed to ADManager, and diamonds are charged here and go straight
 * on to the next year. Declining leaves the retirement age as it is.
 */
#include "life/retirement/BeforeGameOver.h"

#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "shop/ads/ADManager.h"

void BeforeGameOver::OnShown() {
    const bool firstLife = PlayerPrfsTools::PlayData.allRound == 0;
    fere_btn.SetActive(firstLife);
    videoOffer.SetActive(!firstLife);
    btnDiamond.SetText(Util::ToLanguageText("tx_retire_byDiamond", costDiamond));
}

void BeforeGameOver::GrantExtension() {
    SetActive(false);
    // The years are added before the game is told to go on, so that it continues with the later
    // retirement age.
    Player::Instance().AddMaxYear(kExtensionYears);
    GameCtrl::instance->HasAD();
}

void BeforeGameOver::DelayRetiredShowAd() {
    // Set before the video is requested, so that the manager already holds this offer when it
    // starts.
    ADManager::Instance().objCache = this;
    SetActive(false);
    ADManager::Instance().ShowRetireADAtOnce();
}

void BeforeGameOver::DelayRetiredCostDiamond() {
    double& diamond = PlayerPrfsTools::PlayData.diamond;
    // Exactly 60 diamonds are enough and leave 0. With fewer, nothing is charged and the offer
    // stays open for another choice.
    if (diamond < costDiamond) {
        GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_heirloomNotEnoughDiamond"));
        return;
    }
    // The name is a reference into PlayData, so this changes the profile itself, which the next
    // line saves.
    diamond -= costDiamond;
    PlayerPrfsTools::SaveUserData();
    SetActive(false);
    Player::Instance().AddMaxYear(kExtensionYears);
    GameCtrl::instance->OnClickNextYear();
}

void BeforeGameOver::GetADRewardFreeTicket() {
    m_StoreAndTicket.SpendTicket([this] { GrantExtension(); });
}

void BeforeGameOver::Decline() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    GameCtrl::instance->TryShwoChallengeHint();
}
