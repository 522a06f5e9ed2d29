/*
 * Shows the player's grade and season in the main menu and starts a ranked life. On opening, it
 * refreshes the grade, then either enrols a newcomer, hands over to the reward window if a season
 * reward is due, or draws the season's pictures.
 */
#include "ranked/grade/QualifyEnter.h"

#include <utility>

#include "foundation/menu/MainCtrl.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/season/SeasonLooks.h"

void QualifyEnter::OnShown() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    UpdateGradeMsg();
    if (!std::exchange(profile.tag_FirstTimeInQuailifying, true)) {
        // A newcomer joins the running season without a reward.
        profile.curSeason = QualifyCtrl::Instance().targetSeason;
        PlayerPrfsTools::SaveUserData();
    } else if (qualifyingReward.CheckSeasonReward()) {
        // Returning here leaves the season's pictures as they are; UpdateUI_SeasonIcon draws them
        // when called.
        return qualifyingReward.ShowTable_Lv();
    }
    UpdateUI_SeasonIcon();
}

// Needs a level in curLv, which is null while ranked play is switched off. The progress counts
// from the level's door: 130 points with a door at 100 show as 30.
void QualifyEnter::UpdateGradeMsg() {
    const QualifyCtrl& standing = QualifyCtrl::Instance();
    grade.Show(*standing.curLv);
    progress.Show(*standing.curLv, standing.curIntegral - standing.curLv->lvDoor);
}

void QualifyEnter::UpdateUI_SeasonIcon() {
    const int season = PlayerPrfsTools::PlayData.curSeason;
    imgSeasonLogo.SetSprite(SeasonLooks::GetSeasonLogo(season));
    imgSeasonDecor.SetSprite(SeasonLooks::GetSeasonDecor(season));
    txSeason.SetText(SeasonLooks::GetSeasonTitle(season));
}

void QualifyEnter::CheckShowWangzheMedal() {
    imgMedal.SetSprite(SeasonLooks::GetWanzheMedal(PlayerPrfsTools::PlayData.wangzheMedalTime));
    imgMedal.SetActive(!imgMedal.GetSprite().empty());
}

void QualifyEnter::StartQualifyMode() {
    // Set before the scene loads, so that the new scene can already read it.
    QualifyCtrl::Instance().SwitchQualify(true);
    MainCtrl::instance->LoadGameScene();
}
