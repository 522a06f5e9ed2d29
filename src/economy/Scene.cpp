#include "foundation/Areas.h"

#include "economy/industry/IndustryCtrl.h"
#include "economy/market/GoodsShop.h"
#include "life/game/GameCtrl.h"

namespace economy {

void AddToMainScene(MainCtrl& /*main*/) {}

void AddToGameScene(GameCtrl& game) {
    game.industryCtrl = &game.AddPage<IndustryCtrl>(TabType_Normal::Company, "industryCtrl");
    game.goodsShop = &game.AddPage<GoodsShop>(TabType_Normal::Martket, "goodsShop");
    game.goodsBuy = &game.goodsShop->goodsBuy;
    game.goodsPack = &game.goodsShop->goodsPack;
    game.goodsSeal = &game.goodsPack->m_SealController;
}

}  // namespace economy
