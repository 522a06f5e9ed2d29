/*
 * Takes one purchase from opening to result. InitShow keeps the good and offers as many units as
 * money and rooms allow, and the button then leads to ActBuy, either directly or by way of a
 * scenario's warning. ActBuy hands the purchase to the player, and Conclude turns the answer into
 * a hint or closes the dialog. InitShow has to come first, as the later steps read the price
 * through `data`.
 */
#include "economy/market/GoodsBuy.h"

#include <algorithm>

#include "economy/market/GoodsData.h"
#include "economy/market/GoodsItem_Pack.h"
#include "economy/market/GoodsShop.h"
#include "engine/Numbers.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/guides/GuidCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/Track.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S4.h"

namespace {

void RefuseForCash() {
    SoundCtrl::Play(SoundType::ClickFail);
    GameHintCtrl::instance->ShowError(Util::ToLanguageText("tx_ui_NotMoney"));
}

std::string FullWarehouseText() {
    return Util::ToLanguageText("tx_code_canbuyMaxItem_Tip", Player::Instance().item_MaxCount);
}

}  // namespace

void GoodsBuy::InitShow(std::shared_ptr<GoodsData> good) {
    const Player& player = Player::Instance();
    const auto price = static_cast<double>(good->currentPrice);
    // Money equal to the price is enough for one unit. A refusal returns before `data` is
    // replaced.
    if (player.money < price) return RefuseForCash();

    data = std::move(good);
    const std::int64_t room = player.GetFreeRooms();
    // The smaller of the free rooms and the units that the money covers: with 1000 in money, a
    // price of 300 and 10 rooms, 3 are offered. At a price of zero the division is skipped and the
    // rooms alone set the limit.
    const std::int64_t count = price > 0 ? std::min(room, FloorToLong(player.money / price)) : room;
    item_Sprite.SetSprite(data->GetPicture());
    item_name.SetText(data->GetName());
    txPrice.SetText(Util::ToLanguageText("tx_market_unitPrice", GoodsPriceText(price)));
    amount.Offer(count);
    // A full warehouse does not keep the dialog shut; the hint then explains why the button is
    // grey.
    hint_UI.SetText(room > 0 ? Util::ToLanguageText("tx_code_buyMaxItem_Tip", count, data->GetName())
                             : FullWarehouseText());
    hint_UI.SetTone(room > 0 ? ui::Tone::Muted : ui::Tone::Bad);
    buy_Btn.SetGrey(count <= 0);
    SetActive(true);
}

double GoodsBuy::Cost() const {
    return static_cast<double>(amount.Amount()) * static_cast<double>(data->currentPrice);
}

void GoodsBuy::UpdateCost() {
    txCost.SetText(Util::ToLanguageText("tx_code_costBuyPack", Util::NumFormat3(Cost())));
}

void GoodsBuy::OnClickBuyItem() {
    const DramaCtrl& scenario = *GameCtrl::instance->dramaCtrl;
    if (scenario.tag_s4_requireTargetGoods &&
        static_cast<double>(data->currentPrice) >= DramaSeason_S4::borderGoodMaxPrice) {
        return scenario.dramaSeason_S4->dramaBuyGoodWarning_S4.Show();
    }
    ActBuy();
}

void GoodsBuy::ActBuy() {
    if (amount.Amount() <= 0) {
        SoundCtrl::Play(SoundType::ClickFail);
        return SetActive(false);
    }
    Player& player = Player::Instance();
    // Tested for the whole chosen amount, as InitShow made sure of one unit only.
    if (player.money < Cost()) {
        RefuseForCash();
    } else {
        Conclude(player.BuyItemToPack({.data = data, .count = amount.Amount(), .totalMoney = Cost()}));
    }
    GuidCtrl::instance->CheckContinue();
}

void GoodsBuy::Conclude(StoreResult result) {
    // A refusal leaves the dialog open with its reason.
    if (result != StoreResult::Stored) {
        SoundCtrl::Play(SoundType::ClickFail);
        hint_UI.SetText(result == StoreResult::NoRoom
                            ? FullWarehouseText()
                            : Util::ToLanguageText("tx_code_buyMaxTypeItem_Tip", Player::packItemType_Conut));
        hint_UI.SetTone(ui::Tone::Bad);
        return;
    }
    if (data->ID == GoodsId::Medicine) GameDataController::Instance().tag_hasOperateGood1005 = true;
    SoundCtrl::Play(SoundType::CostMoney);
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
    GameCtrl::instance->goodsShop->RefeshADState();
    Track::LifeEvent("buy_goods");
}
