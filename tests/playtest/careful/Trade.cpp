// Buying low and selling high.
#include <algorithm>
#include <cmath>

#include "Strategy.h"
#include "economy/market/GoodsData.h"
#include "economy/market/GoodsShop.h"

namespace careful {
namespace {

// Shares of a good's usual price.
constexpr double kCheap = 0.85;
constexpr double kDear = 1.05;

constexpr double kYearlyProfitOfARoom = 1500;
constexpr int kLongestPayback = 8;    // in years
constexpr double kRoomsShare = 0.03;  // of his assets, in one year
constexpr double kCashPerFreeRoom = 2000;
// Shared by every caller of SpareCash, so it also governs what goes into rooms, salt fields and
// bank branches.
bool holdsCashForBargains = true;

// Halfway between the extremes: a good that ranges from 100 to 300 is usually 200, cheap up to 170
// and dear from 210.
double UsualPrice(const GoodsData& good) {
    return (good.price_min + good.price_max) / 2.0;
}

double Price(const GoodsData& good) {
    return static_cast<double>(good.currentPrice);
}

double AffordableUnits(const GoodsData& good) {
    return std::min(std::floor(Cash() / Price(good)), static_cast<double>(Player::Instance().GetFreeRooms()));
}

// Zero for a good that is not cheap, and also when cash or rooms have run out. At a price of 150
// against a usual 200, with 1000 in cash and 4 free rooms, it is min(6, 4) * 50 = 200.
double ExpectedProfit(const GoodsItem_Shop* row) {
    const GoodsData& good = *row->GetData();
    if (Price(good) > kCheap * UsualPrice(good)) return 0;
    return AffordableUnits(good) * (UsualPrice(good) - Price(good));
}

}  // namespace

void SellDearGoods(Hands& hands) {
    SellGoods(hands, [](const GoodsData& good) { return Price(good) >= kDear * UsualPrice(good); });
}

void BuyCheapGoods(Hands& hands) {
    if (YearsLeft() == 0) return;
    std::vector<GoodsItem_Shop*> rows = Game().goodsShop->m_ShopItems.Rows();
    std::ranges::stable_sort(rows, std::greater{}, ExpectedProfit);
    for (const GoodsItem_Shop* row : rows) {
        // The order was fixed with the cash and rooms he started with, but each purchase uses them
        // up, so the profit is worked out again here.
        if (ExpectedProfit(row) > 0) BuyAll(hands, *row);
    }
}

void BuyRooms(Hands& hands) {
    // With 3 years left a room is worth 4500, from 8 years on 12000, and in the last year nothing.
    const double worth = kYearlyProfitOfARoom * std::min(YearsLeft(), kLongestPayback);
    if (RoomBlock(Player::Instance().item_MaxCount).price <= worth)
        BuyRoomsFor(hands, std::min(SpareCash(), kRoomsShare * Assets()));
}

void SellGoods(Hands& hands, bool (*isTime)(const GoodsData&)) {
    const auto& stacks = Player::Instance().GetPackItems();
    // From the last stack to the first, so that a stack that vanishes when sold does not shift the
    // places still to come.
    for (std::size_t place = stacks.size(); place-- > 0;) {
        if (!GoodsShop::IsOnMarket(*stacks[place]->data) || !isTime(*stacks[place]->data)) continue;
        hands.OpenPage("tabMarket");
        if (hands.Try(Game().goodsPack->packItem_list[place], "btn")) hands.Try("seal_Btn");
    }
}

void BuyAll(Hands& hands, const GoodsItem_Shop& row) {
    hands.OpenPage("tabMarket");
    if (hands.Try(row, "btn")) hands.Try("goodsBuy/buy_Btn");
}

bool BuyRoomsFor(Hands& hands, double budget) {
    const RoomBlock block(Player::Instance().item_MaxCount);
    // The slider counts from the start of the block, so rooms already bought are added to its
    // value below. With 4 of 10 bought, a price of 2000 and a budget of 9000, he buys min(6, 4) =
    // 4 and slides to 8. A negative budget ends in false.
    const double rooms = std::min(block.size - block.bought, std::floor(budget / block.price));
    if (rooms < 1) return false;
    hands.OpenPage("tabMarket");
    return hands.Try("btnBuyRoom") && hands.Slide("m_BuyPackRoom/slider_UI", block.bought + rooms) &&
           hands.Try("m_BuyPackRoom/buy_Btn");
}

double SpareCash() {
    if (!holdsCashForBargains) return Cash();
    // May be negative: 15000 in cash with 10 free rooms gives -5000, which buys nothing.
    return Cash() - kCashPerFreeRoom * static_cast<double>(Player::Instance().GetFreeRooms());
}

void HoldCashForBargains(bool hold) {
    holdsCashForBargains = hold;
}

}  // namespace careful
