/*
 * Spawns the heirloom and talent views into the main and game scenes and hands pointers to them to
 * the controllers there.
 */
#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "heirlooms/collection/HeirloomShow.h"
#include "heirlooms/skills/HeirloomsInLife.h"
#include "heirlooms/talents/TalentShow.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace heirlooms {

void AddToMainScene(MainCtrl& main) {
    main.talentShow = &main.Spawn<TalentShow>("talentShow");
    main.heirloomShow = &main.Spawn<HeirloomShow>("heirlooms");
    // The lottery is part of the heirloom view, so the view must be spawned first.
    main.heirloomLottery = &main.heirloomShow->heirloomLottery;
}

void AddToGameScene(GameCtrl& game) {
    GameHintCtrl::instance->heirloomTaste = &game.Spawn<HeirloomTaste>("heirloomTaste");
    GameHintCtrl::instance->heirloomHint_Game = &game.Spawn<HeirloomHint_Game>("heirloomHint");
}

}  // namespace heirlooms
