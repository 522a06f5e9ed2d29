// What the four scenarios ask for beyond the habits of an ordinary life.
#include <algorithm>
#include <cmath>

#include "Strategy.h"
#include "economy/bank/BankCtrl.h"
#include "economy/market/GoodsData.h"
#include "economy/market/GoodsShop.h"

namespace careful {
namespace {

// Taps the button for as long as that costs something, and no more than the limit.
void BuyWhileCheap(Hands& hands, const std::function<void()>& buy, double limit) {
    for (double paid = 1; paid > 0 && paid <= limit;) {
        const double before = Cash();
        buy();
        paid = before - Cash();
        hands.ClearPopups();
    }
}

double Factor(const GoodsItem_Shop* row) {
    return row->GetData()->mul_dramaGoodData_s4;
}

double PriceOverUsual(const GoodsItem_Shop* row) {
    const GoodsData& good = *row->GetData();
    return static_cast<double>(good.GetCurrentPrice()) / good.price_max;
}

}  // namespace

// Each refining doubles the price, so he lets his money work until the last year.
void RefineElixir(Hands& hands) {
    if (YearsLeft() > 0) return;
    for (double paid = 1; YearsLeft() == 0 && paid > 0;) {
        RaiseCash(hands, std::min(2 * paid, Assets() / 2));
        const double before = Cash();
        hands.Tap("btnSeason/button");
        hands.Try("s1/btnRefine");
        paid = before - Cash();
        hands.ClearPopups();
    }
}

// A little every year, for next year's bonus, and all he has in the last.
void SeekLuck(Hands& hands) {
    constexpr double kYearlyShare = 0.01;
    const double limit = YearsLeft() == 0 ? Assets() : kYearlyShare * Assets();
    if (YearsLeft() == 0) RaiseCash(hands, Assets() / 2);
    for (const char* door : {"btnTalk", "btnDrink"}) {
        const auto visit = [&] {
            hands.OpenPage("tabEntertain");
            if (hands.Try(door)) hands.Try("btnCost");
        };
        BuyWhileCheap(hands, visit, limit / 16);
    }
    const auto buyEvent = [&] {
        hands.Tap("btnSeason/button");
        hands.Try("s2/btnBuy");
    };
    BuyWhileCheap(hands, buyEvent, limit);
}

// He buys high and sells low, and founds bank after bank for the storms to break.
void Squander(Hands& hands) {
    hands.Prefer("bankRiskAsk/btnNo");
    const auto& stacks = Player::Instance().GetPackItems();
    for (std::size_t place = stacks.size(); place-- > 0;) {
        const GoodsData& good = *stacks[place]->data;
        if (GoodsShop::IsOnMarket(good) && good.goodsPriceState == GoodsPriceState::Low) SellStack(hands, place);
    }
    BuyAll(hands, *std::ranges::max(Game().goodsShop->m_ShopItems.Rows(), {}, PriceOverUsual));
    if (YearsLeft() > 0) BuildBank(hands, Cash);
}

// He hoards the good that has risen least, until it has risen a hundredfold.
void Hoard(Hands& hands) {
    constexpr double kRipeFactor = 100;
    constexpr double kRoomsShare = 0.4;
    const auto& stacks = Player::Instance().GetPackItems();
    for (std::size_t place = stacks.size(); place-- > 0;) {
        const GoodsData& good = *stacks[place]->data;
        if (GoodsShop::IsOnMarket(good) && good.mul_dramaGoodData_s4 >= kRipeFactor) SellStack(hands, place);
    }
    if (YearsLeft() == 0 || !stacks.empty()) return;
    const double keptCash = (1 - kRoomsShare) * Cash();
    while (BuyRoomsFor(hands, Cash() - keptCash)) {}
    BuyAll(hands, *std::ranges::min(Game().goodsShop->m_ShopItems.Rows(), {}, Factor));
}

}  // namespace careful
