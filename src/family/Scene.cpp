/*
 * Builds the family pages and popups of the main and game scenes and hands their addresses to the
 * controllers that use them. AddToMainScene and AddToGameScene each rely on the hint controller of
 * their scene, whose instance must be set before the call.
 */
#include "family/banquet/BanquetAwardHint.h"
#include "family/children/ChildCtrl.h"
#include "family/children/ChildSetName.h"
#include "family/dating/DateCtrl.h"
#include "family/entertainment/EntertainCtrl.h"
#include "family/home/FamilyCtrl.h"
#include "family/home/FereBeginMarry.h"
#include "family/home/FereChooseSex.h"
#include "family/home/FereCombineTip.h"
#include "family/home/FereEncounter.h"
#include "family/home/FereIncident.h"
#include "family/home/HintWithFere_Main.h"
#include "family/spouses/Fere3007ChooseSkill.h"
#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/hints/MainHintCtrl.h"

namespace family {

void AddToMainScene(MainCtrl& main) {
    main.fereChooseSex = &main.Spawn<FereChooseSex>("fereChooseSex");
    MainHintCtrl::instance->hintWithFere = &main.Spawn<HintWithFere_Main>("hintWithFere");
}

void AddToGameScene(GameCtrl& game) {
    game.dateCtrl = &game.AddPage<DateCtrl>(TabType_Normal::Fere, "dateCtrl");
    game.entertainCtrl = &game.AddPage<EntertainCtrl>(TabType_Normal::Entertain, "entertainCtrl");
    // These two are reached through the entertainment page, not spawned on their own, so the page
    // must be added first.
    game.m_BanquetCtrl = &game.entertainCtrl->m_SpendCtrl.m_BanquetCtrl;
    game.m_PoetryCtrl = &game.entertainCtrl->m_SpendCtrl.m_PoetryCtrl;
    game.familyCtrl = &game.AddPage<FamilyCtrl>(TabType_Normal::Family, "familyCtrl");
    // The same holds for these four: familyCtrl has to be assigned before the shortcuts into it
    // can be taken. They point at the page's own objects, so a change made through a shortcut
    // shows on the page.
    game.houseCtrl = &game.familyCtrl->houseCtrl;
    game.fereCtrl = &game.familyCtrl->fereCtrl;
    game.childShow = &game.familyCtrl->childShow;
    game.heirloomShow_Game = &game.familyCtrl->heirloomShow_Game;
    game.childCtrl = &game.Spawn<ChildCtrl>("childCtrl");
    game.childSetJobAsk = &game.Spawn<ChildSetJobAsk>("childSetJobAsk");
    game.childDelegate = &game.Spawn<ChildDelegate>("childDelegate");
    game.fereBeginMarry = &game.Spawn<FereBeginMarry>("fereBeginMarry");
    game.fereIncident = &game.Spawn<FereIncident>("fereIncident");

    // The popups from here on are spawned through the game controller like those above, but it is
    // the hint controller that receives the pointers. It is dereferenced unchecked.
    GameHintCtrl& hints = *GameHintCtrl::instance;
    hints.childSetName = &game.Spawn<ChildSetName>("childSetName");
    hints.m_BanquetAwardHint = &game.Spawn<BanquetAwardHint>("m_BanquetAwardHint");
    hints.fereEncounter = &game.Spawn<FereEncounter>("fereEncounter");
    hints.fereCombineTip = &game.Spawn<FereCombineTip>("fereCombineTip");
    hints.fere3007ChooseSkill = &game.Spawn<Fere3007ChooseSkill>("fere3007ChooseSkill");
}

}  // namespace family
