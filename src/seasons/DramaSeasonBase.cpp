#include "seasons/DramaSeasonBase.h"

#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"

DramaSeasonBase::DramaSeasonBase(ui::Node* parent, std::string name, Drama_Season season)
    : Node(parent, std::move(name)), dramaCtrl(&dynamic_cast<DramaCtrl&>(*parent)) {
    dramaCtrl->AddSeason(season, *this);
}

void DramaSeasonBase::BeforeGameInit() {
    dramaCtrl->tag_ignoreAchievement = true;
    dramaCtrl->tag_ignoreEntertainTip = true;
    dramaCtrl->tag_ignoreAssetLvHint = true;
    dramaCtrl->tag_ignoreDailyMission = true;
    dramaCtrl->tag_banChallenge = true;
    GameHintCtrl::instance->tag_marryFirst = false;
}

void DramaSeasonBase::AfterGameInit() {
    GameCtrl& game = *GameCtrl::instance;
    game.showBBC = game.canshowBBC = true;
    game.DoShowBBC();
    game.intrduce_Obj.SetActive(false);
    game.objDramaIntrodution.SetActive(true);
    game.objBtnAssetLv.SetActive(false);
    if (dramaCtrl->objRanklist) dramaCtrl->objRanklist->SetActive(false);
    if (!spAge.empty()) game.imgAge.SetSprite(Util::ToLanguageImg(spAge));
}
