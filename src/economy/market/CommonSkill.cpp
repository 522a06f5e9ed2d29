#include "economy/market/CommonSkill.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "economy/market/GoodsItem_Pack.h"
#include "economy/market/GoodsPack.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace {

constexpr double kPayoutPerUnit = 2300;  // for a good that is not traded in this life

struct Gift {
    std::shared_ptr<GoodsData> good;
    int units;
    std::function<void()> lost;
};

// Stores what fits, and tells what found no place, so that a gift told elsewhere at its full size does not seem to lie
// in the warehouse whole. A sixth kind finds no place however many rooms are free.
void StoreFreeGoods(const Gift& gift) {
    Player& player = Player::Instance();
    const std::int64_t units = std::max(gift.units, 0);
    std::int64_t count = std::clamp<std::int64_t>(player.GetFreeRooms(), 0, units);
    const bool tooManyKinds = count > 0 && player.BuyItemToPackForAppointment({.data = gift.good, .count = count}) ==
                                               StoreResult::TooManyKinds;
    if (tooManyKinds) count = 0;
    if (const std::int64_t left = units - count; left > 0) {
        GameHintCtrl::instance->ShowOtherInformEventHint(
            tooManyKinds ? Util::ToLanguageText("tx_code_packKindsFullTip", gift.good->GetName(), left,
                                                Player::packItemType_Conut)
                         : Util::ToLanguageText("tx_code_packFullTip", gift.good->GetName(), left));
    }
    if (count == 0 && units > 0 && gift.lost) gift.lost();
}

bool holding = false;    // goods given now wait for the rooms of the step that gives them
std::vector<Gift> held;  // in the order given

}  // namespace

void CommonSkill::AddShopItem(int goodID, int Num, bool /*ifShowHint*/, std::function<void()> lost) {
    if (GameDataController::itemMidDatas.contains(goodID)) {
        Gift gift{GameDataController::itemMidDatas.at(goodID), Num, std::move(lost)};
        if (holding) {
            held.push_back(std::move(gift));
        } else {
            StoreFreeGoods(gift);
        }
        return;
    }
    const double payout = Num * kPayoutPerUnit;
    Player::Instance().money += payout;
    const GoodsData* good = GoodsDataDBModel::Instance().Get(goodID);
    if (good && std::exchange(GameDataController::Instance().tag_sellNotChooseGoods, false)) {
        GameHintCtrl::instance->ShowOtherInformEventHint(
            Util::ToLanguageText("tx_code_NohaveSeal", good->GetName(), Util::NumFormat3(payout)));
    }
}

void CommonSkill::AddRoom(std::int64_t count, double price) {
    Player::Instance().BuyPackRoom(count, price);
    if (GameCtrl::instance) GameCtrl::instance->goodsPack->UpdatePackCount();
}

void CommonSkill::GiveRoomsBeforeGoods(const std::function<void()>& step) {
    const auto storeHeld = [] {
        holding = false;
        for (const Gift& gift : std::exchange(held, {})) StoreFreeGoods(gift);
    };
    holding = true;
    try {
        step();
    } catch (...) {
        storeHeld();  // what was given before a skill failed is not lost with it
        throw;
    }
    storeHeld();
}

void CommonSkill::IncreseRollFereRate(float rate) {
    Player::Instance().rollNullFereRate -= rate / 100;
}
