// What the four scenarios ask for beyond the habits of an ordinary life.
#include <algorithm>

#include "Strategy.h"
#include "economy/market/GoodsData.h"
#include "economy/market/GoodsShop.h"
#include "family/entertainment/EntertainBase.h"
#include "seasons/scenarios/DramaSeason_S1.h"

namespace careful {
namespace {

// Returns what the purchase took from the cash, apart from what its popups then do.
double Pay(Hands& hands, std::string_view door, std::string_view button) {
    const double before = Cash();
    if (hands.Try(door)) hands.Try(button);
    const double paid = before - Cash();
    hands.ClearPopups();
    return paid;
}

// Buys until the rising price has passed the limit, or the cash.
void BuyUpTo(Hands& hands, double limit, std::string_view door, std::string_view button) {
    for (double paid = 1; paid > 0 && paid <= limit;) paid = Pay(hands, door, button);
}

// A won bet pays the stake back twice, so he counts his stakes rather than what they took.
void BetUpTo(Hands& hands, double limit) {
    for (int bets = 0; EntertainBase::Get().CalcuteBetCost(bets) <= std::min(limit, Cash()); ++bets) {
        if (!hands.Try("btnBet") || !hands.Try("m_BetCtrl/btnCost")) return;
        hands.ClearPopups();
    }
}

void SellBusinesses(Hands& hands) {
    RaiseCash(hands, Assets());
    hands.ClearPopups();
}

int FinishedTasks(const ui::Node& node) {
    if (const auto* task = dynamic_cast<const DramaItem_S1*>(&node)) return task->CheckFinished() ? 1 : 0;
    int finished = 0;
    for (const ui::Node* child : node.Children()) finished += FinishedTasks(*child);
    return finished;
}

double Factor(const GoodsItem_Shop* row) {
    return row->GetData()->mul_dramaGoodData_s4;
}

double PriceOverUsual(const GoodsItem_Shop* row) {
    const GoodsData& good = *row->GetData();
    return static_cast<double>(good.currentPrice) / good.price_max;
}

}  // namespace

// Each refining doubles the price, so he waits until finished tasks make it sure, or until his last year.
void RefineElixir(Hands& hands) {
    constexpr int kTasksForCertainty = 2;
    const auto refine = [&] { return Pay(hands, "btnSeason/button", "s1/btnRefine") > 0; };
    if (FinishedTasks(*Game().dramaCtrl->dramaSeason_S1) >= kTasksForCertainty) refine();
    while (IsLastYear() && refine()) {
    }
    if (!IsLastYear()) return;
    SellBusinesses(hands);
    while (IsLastYear() && refine()) {
    }
}

// Prices only ever rise, so he grows rich first and spends it all in his last year. A pastime brings luck only now
// and then, so he stops at a price that leaves most of the cash for the events, and risks no more than a tenth of it on
// one bet, which costs little on the whole since a win pays twice the stake.
void SeekLuck(Hands& hands) {
    constexpr double kDearestPastimeShare = 0.06;
    constexpr double kHighestStakeShare = 0.1;
    if (!IsLastYear()) return;
    SellBusinesses(hands);
    const double limit = kDearestPastimeShare * Cash();
    hands.OpenPage("tabEntertain");
    BetUpTo(hands, kHighestStakeShare * Cash());
    BuyUpTo(hands, limit, "btnTalk", "btnCost");
    BuyUpTo(hands, limit, "btnDrink", "btnCost");
    BuyUpTo(hands, Cash(), "btnSeason/button", "s2/btnBuy");
}

// He buys high and sells low, and founds bank after bank for the storms to break.
void Squander(Hands& hands) {
    hands.Prefer("bankRiskAsk/btnNo");
    SellGoods(hands, [](const GoodsData& good) { return good.goodsPriceState == GoodsPriceState::Low; });
    BuyAll(hands, *std::ranges::max(Game().goodsShop->m_ShopItems.Rows(), {}, PriceOverUsual));
    if (!IsLastYear()) BuildBank(hands, Cash);
}

// He hoards the good that has risen least, until it has risen three hundredfold: the hoard doubles it every year.
void Hoard(Hands& hands) {
    constexpr double kRipeFactor = 300;
    constexpr double kRoomsShare = 0.4;
    SellGoods(hands, [](const GoodsData& good) { return good.mul_dramaGoodData_s4 >= kRipeFactor; });
    if (IsLastYear() || !Player::Instance().GetPackItems().empty()) return;
    const double keptCash = (1 - kRoomsShare) * Cash();
    while (BuyRoomsFor(hands, Cash() - keptCash)) {
    }
    BuyAll(hands, *std::ranges::min(Game().goodsShop->m_ShopItems.Rows(), {}, Factor));
}

}  // namespace careful
