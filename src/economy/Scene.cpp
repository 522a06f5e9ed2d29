/*
 * Builds the economy's part of the game scene: pages go under their tabs, other controllers and
 * hints are spawned, and pointers to them are stored in GameCtrl and GameHintCtrl.
 */
#include "economy/army/ArmyCtrl.h"
#include "economy/army/ArmyFightResultHint.h"
#include "economy/bank/BankCtrl.h"
#include "economy/bank/BankHint.h"
#include "economy/house/HouseCtrl.h"
#include "economy/industry/IndustryCtrl.h"
#include "economy/market/GoodsShop.h"
#include "economy/salt/BBCController.h"
#include "economy/salt/BBCTip.h"
#include "foundation/Areas.h"

#include "economy/industry/IndustryCtrl.h"
#include "economy/market/GoodsShop.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace economy {

// Adds nothing, but the table in Game.cpp needs a function for both scenes from each area.
void AddToMainScene(MainCtrl& /*main*/) {}

void AddToGameScene(GameCtrl& game) {
    game.industryCtrl = &game.AddPage<IndustryCtrl>(TabType_Normal::Company, "industryCtrl");
    game.goodsShop = &game.AddPage<GoodsShop>(TabType_Normal::Martket, "goodsShop");
    // These point at members inside the page just added, so goodsShop must be assigned first, and
    // goodsPack before goodsSeal.
    game.goodsBuy = &game.goodsShop->goodsBuy;
    game.goodsPack = &game.goodsShop->goodsPack;
    game.goodsSeal = &game.goodsPack->m_SealController;

    game.bbc_Ctrl = &game.AddPage<BBCController>(TabType_Normal::Club, "bbc_Ctrl");
    game.bbc_salinaCtrl = &game.bbc_Ctrl->m_SalinaCtrl;
    // The bank's page is created as an argument, so it exists before the controller that receives
    // it.
    game.bankCtrl =
        &game.Spawn<BankCtrl>("bankCtrl", game.AddPage<BankArea_Main>(TabType_Normal::Bank, "bankArea_Main"));
    game.armyCtrl = &game.AddPage<ArmyCtrl>(TabType_Normal::Army, "armyCtrl");

    GameHintCtrl::instance->m_BBCTip = &game.Spawn<BBCTip>("m_BBCTip");
    GameHintCtrl::instance->bankHint = &game.Spawn<BankHint>("bankHint");
    GameHintCtrl::instance->armyFightResultHint = &game.Spawn<ArmyFightResultHint>("armyFightResultHint");
}

}  // namespace economy
