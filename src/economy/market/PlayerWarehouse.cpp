// The warehouse operations of `Player`.
#include <algorithm>
#include <utility>

#include "economy/house/HouseCtrl.h"
#include "economy/market/CommonSkill.h"
#include "economy/market/GoodsItem_Pack.h"
#include "economy/market/GoodsPack.h"
#include "engine/Numbers.h"
#include "family/dating/DateCtrl.h"
#include "family/spouses/FerePs.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/Util.h"
#include "honours/missions/DailyMissionState.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S1.h"
#include "seasons/scenarios/DramaSeason_S2.h"
#include "seasons/scenarios/DramaSeason_S3.h"

namespace {

// What selling a stack means to the scenarios. It counts only for goods that were not bought this year.
void ReportSaleToScenario(GoodsItem_Pack& stack) {
    if (!stack.tag_daramaSkillAct) return;
    const GoodsPriceState band = stack.data->goodsPriceState;
    if (band == GoodsPriceState::High) DramaSeason_S1::ActSkill(DramaSeason_S1_Task::task1002);
    // The exchange stands last, so a stack's one reward of room is spent only when the band is low
    // and the scenario's hint is on.
    if (band == GoodsPriceState::Low && GameCtrl::instance->dramaCtrl->tag_s3_showSpecialHint &&
        std::exchange(stack.tag_skill_s3_sealAndBuyRoom, false)) {
        CommonSkill::AddRoom(DramaSeason_S3::exBuyRoom);
        GameHintCtrl::instance->ShowOtherInformEventHint(Util::ToLanguageText(
            "tx_code_drama_s3_hint_good", CommonTools::ValuePlusOrMinus(DramaSeason_S3::exBuyRoom)));
    }
}

void ReportProfitableSale(int goodsID, std::int64_t count) {
    GameDataController& run = GameDataController::Instance();
    // The tag lets one profitable sale through to the counter and the mission, and then blocks the
    // rest until it is set again. The two records below take in every profitable sale.
    if (std::exchange(run.tag_sealEearning, false)) {
        ++run.sealEearning;
        DailyMissionState::Instance().ReportProfitableSale(goodsID, static_cast<double>(count));
    }
    if (const auto& bookkeeper = DateCtrl::instance->ferePs_1002) bookkeeper->allSealGoodCount += count;
    GameCtrl::instance->houseCtrl->houseSkill.RecordProfitableSale(goodsID, count);
}

}  // namespace

// A stack is known by its good's name. The result shares ownership, so it outlives removal from
// `m_Items`, and is null when nothing matches.
std::shared_ptr<GoodsItem_Pack> Player::FindStack(const std::string& itemName) const {
    const auto found = std::ranges::find(m_Items, itemName, [](const auto& stack) { return stack->data->name; });
    return found == m_Items.end() ? nullptr : *found;
}

// Stores goods without charging for them. Both refusals come before any change, so a failed call
// leaves the warehouse untouched. The limit on kinds applies only to a new stack; more of a good
// already held needs just the room.
StoreResult Player::BuyItemToPackForAppointment(const GoodsItem_Pack& t_Item) {
    if (t_Item.count > GetFreeRooms()) return StoreResult::NoRoom;
    std::shared_ptr<GoodsItem_Pack> stack = FindStack(t_Item.data->name);
    if (!stack) {
        if (std::ssize(m_Items) >= packItemType_Conut) return StoreResult::TooManyKinds;
        stack = m_Items.emplace_back(std::make_shared<GoodsItem_Pack>(GoodsItem_Pack{.data = t_Item.data}));
    }
    // Merges by sums: 10 units that cost 100 joined by 5 that cost 80 make 15 units and 180. The
    // unit price is refreshed only after both sums are in.
    stack->count += t_Item.count;
    stack->totalMoney += t_Item.totalMoney;
    stack->UpdatePerPrice();
    item_CurrentCount += t_Item.count;
    GameCtrl::instance->goodsPack->UpdatePack();
    return StoreResult::Stored;
}

// Stores first and pays afterwards, so a refusal costs nothing. The player's money is not compared
// with the cost here; a caller has to settle that beforehand.
StoreResult Player::BuyItemToPack(const GoodsItem_Pack& t_Item) {
    const StoreResult result = BuyItemToPackForAppointment(t_Item);
    if (result != StoreResult::Stored) return result;

    money -= Round(t_Item.totalMoney);
    // Cannot be null, since the goods have just been stored under this name.
    GoodsItem_Pack& stack = *FindStack(t_Item.data->name);
    stack.duration = 0;
    // Marks the whole stack, older units included, as bought this year, which keeps its sale from
    // counting for the scenarios until the tag is reset.
    stack.tag_daramaSkillAct = false;
    stack.data->ifNeedPackState = false;
    // `GoodsShop::RollBand` reads this later to grant its protective high price.
    stack.data->needProtect = IfNeedProtect();
    GameCtrl::instance->goodsPack->UpdatePackUI();
    return result;
}

bool Player::IfNeedProtect() {
    constexpr double kStrugglingBelow = 5'000'000;
    // Both ends are excluded, so years 21 to 29 qualify.
    return GameDataController::year > 20 && GameDataController::year < 30 && GetTotalMoney() < kStrugglingBelow;
}

double Player::SaleBonusRate() const {
    // `sealItemUpRate` is in percent, the other two are fractions. They add up instead of
    // compounding: 20 with 0.1 and 0 gives 0.3.
    return sealItemUpRate / 100 + adjHouse_1006 + DramaSeason_S2::IncomeBonus();
}

bool Player::SealItem(const GoodsData& goodsData, std::int64_t count, double sealPrice) {
    // This pointer keeps the stack alive after it is erased below, for the reports at the end
    // still read it.
    const std::shared_ptr<GoodsItem_Pack> stack = FindStack(goodsData.name);
    if (!stack || count <= 0 || count > stack->count) return false;

    money += SaleQuote(count, sealPrice, stack->perPrice, SaleBonusRate()).proceeds;
    item_CurrentCount -= count;
    stack->count -= count;
    // Takes out the cost of the sold units and leaves the unit price alone: 15 units at 12 hold
    // 180, and selling 5 leaves 10 units and 120.
    stack->totalMoney -= static_cast<double>(count) * stack->perPrice;
    stack->duration = 0;
    stack->data->ifNeedPackState = false;
    if (stack->count == 0) std::erase(m_Items, stack);
    GameCtrl::instance->goodsPack->UpdatePack();

    // Profit means a price above the average paid. The sale bonus plays no part, and selling at
    // cost does not count.
    if (sealPrice > stack->perPrice) ReportProfitableSale(stack->data->ID, count);
    ReportSaleToScenario(*stack);
    return true;
}

// Values the stock at current prices, not at what was paid: 10 units at 30 and 5 at 40 come to
// 500. It has to run again after prices change. With the flag true it also renews both scenario
// tags on each stack.
void Player::UpdatePackTotalMoney(bool tag_allowResetMul) {
    double value = 0;
    for (const auto& stack : m_Items) {
        value += static_cast<double>(stack->count) * static_cast<double>(stack->data->currentPrice);
        if (tag_allowResetMul) stack->tag_daramaSkillAct = stack->tag_skill_s3_sealAndBuyRoom = true;
    }
    totalPackMoney = RoundToLong(value);
}

void Player::OnlyResetPackItemTag() {
    for (const auto& stack : m_Items) stack->tag_daramaSkillAct = true;
}

void Player::UpdateDuration() {
    for (const auto& stack : m_Items) stack->UpDuration();
}
