/*
 * Spawns the honours panels and stores pointers to them where other code finds them. One function
 * serves the main scene and the other the game scene; the hint controller of that scene must exist
 * before its function is called.
 */
#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "honours/achievements/AchievementHint.h"
#include "honours/achievements/AchievementShow.h"
#include "honours/archive/ArchiveCtrl.h"
#include "honours/archive/Archive_Challenge_Hint.h"
#include "honours/calendar/SignInRewardShow_7.h"
#include "honours/missions/DailyMissionCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/hints/MainHintCtrl.h"

namespace honours {

void AddToMainScene(MainCtrl& main) {
    main.achievementShow = &main.Spawn<AchievementShow>("achievementShow");
    main.archiveCtrl = &main.Spawn<ArchiveCtrl>("archiveCtrl");
    main.dailyMissionCtrl = &main.Spawn<DailyMissionCtrl>("dailyMissionCtrl");
    main.signInRewardShow_7 = &main.Spawn<SignInRewardShow_7>("signInRewardShow_7");
    // Spawned by the main scene but stored on the hint controller.
    MainHintCtrl::instance->archive_Challenge_Hint = &main.Spawn<Archive_Challenge_Hint>("archive_Challenge_Hint");
}

void AddToGameScene(GameCtrl& game) {
    // AchievementCtrl asks GameHintCtrl for its popups, so the panel is stored there and not on
    // the game.
    GameHintCtrl::instance->achievementHint = &game.Spawn<AchievementHint>("achievementHint");
}

}  // namespace honours
