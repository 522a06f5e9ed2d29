/*
 * Fills the page with single-round rows of the achievement table and readies the profile's
 * finished flags.
 */
#include "honours/archive/Archive_ChallengeCtrl.h"

#include "foundation/profile/PlayerPrfsTools.h"
#include "honours/HonourIds.h"
#include "honours/achievements/AchievementData.h"
#include "online/analytics/Track.h"

void Archive_ChallengeCtrl::Init() {
    AchievementLevel& progress = PlayerPrfsTools::PlayData.achievementLevel;
    // exchange returns the old flag, so the array is cleared on the first run for a profile and
    // kept on later ones.
    if (!std::exchange(progress.isInit, true)) progress.isFinishedAchievements.fill(false);

    cells.Clear();
    for (const AchievementData& row : AchievementDataDBModel::Instance().GetList()) {
        if (row.ID == 0 || !row.tag_singleRound) continue;
        if (row.markID == HonourId::LastGoods || HonourId::IsOnlyReported(row.markID)) continue;
        Archive_ChallengeBtn& cell = cells.Add(row);
        // Goes to the front, wherever the table has it.
        if (row.markID == HonourId::Duel) cells.MoveTo(cell, 0);
    }
}

void Archive_ChallengeCtrl::OnShown() {
    cells.ScrollTo(0);
    Track::Event("enter_chalenge");
}
