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

// Stores what fits, and tells what found no room, so that a gift told elsewhere at its full size does not seem to lie
// in the warehouse whole.
void StoreFreeGoods(const std::shared_ptr<GoodsData>& good, int units) {
    Player& player = Player::Instance();
    const std::int64_t count = std::clamp<std::int64_t>(player.GetFreeRooms(), 0, std::max(units, 0));
    if (count > 0) player.BuyItemToPackForAppointment({.data = good, .count = count});
    if (const std::int64_t left = units - count; left > 0) {
        GameHintCtrl::instance->ShowOtherInformEventHint(
            Util::ToLanguageText("tx_code_packFullTip", good->GetName(), left));
    }
}

struct Gift {
    std::shared_ptr<GoodsData> good;
    int units;
};

bool holding = false;    // goods given now wait for the rooms of the step that gives them
std::vector<Gift> held;  // in the order given

}  // namespace

void CommonSkill::AddShopItem(int goodID, int Num, bool /*ifShowHint*/) {
    if (GameDataController::itemMidDatas.contains(goodID)) {
        const std::shared_ptr<GoodsData>& good = GameDataController::itemMidDatas.at(goodID);
        if (holding) {
            held.push_back({good, Num});
        } else {
            StoreFreeGoods(good, Num);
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
    struct Holding {
        Holding() { holding = true; }
        ~Holding() {
            holding = false;
            held.clear();  // a step that failed gives nothing that it held
        }
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;
    };
    std::vector<Gift> gifts;
    {
        const Holding whileStepRuns;
        step();
        gifts.swap(held);
    }
    for (const Gift& gift : gifts) StoreFreeGoods(gift.good, gift.units);
}

void CommonSkill::IncreseRollFereRate(float rate) {
    Player::Instance().rollNullFereRate -= rate / 100;
}
