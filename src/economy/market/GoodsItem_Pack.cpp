/*
 * Reckons a stack's average cost and what selling some of its units brings, once as a plain quote
 * and once as the sell dialog foretells it. Both add the skills' bonus to a profit and never to a
 * loss.
 */
#include "economy/market/GoodsItem_Pack.h"

#include "honours/achievements/AchievementCtrl.h"

#include <cmath>

#include "engine/Numbers.h"

void GoodsItem_Pack::UpdatePerPrice() {
    // An empty stack keeps its last average, as there is nothing to divide by.
    if (count != 0) perPrice = totalMoney / static_cast<double>(count);
}

void GoodsItem_Pack::UpDuration() {
    ++duration;
    AchievementCtrl::Achievement1010(duration);
}

SaleQuote::SaleQuote(std::int64_t count, double price, double averagePaid, double bonusRate)
    : proceeds(std::floor(static_cast<double>(count) * price)),
      profit(static_cast<double>(count) * (price - averagePaid)) {
    if (profit <= 0) return;
    // Ten units bought at 9.5 and sold at 12 with a rate of 0.1 give proceeds of 120 and a profit
    // of 25; the bonus of 2.5 makes them 122.5 and 27.5.
    const double bonus = std::floor(profit) * bonusRate;
    proceeds += bonus;
    profit += bonus;
}

SalePreview::SalePreview(const GoodsItem_Pack& stack, std::int64_t count, double price, double bonusRate, Amount how) {
    const auto units = static_cast<double>(count);
    const double margin = units * (price - stack.perPrice);
    if (margin > 0) {
        const double takings = std::floor(units * price);
        const double income = takings - (how == Amount::Offered ? stack.totalMoney : Round(units * stack.perPrice));
        const double bonus = income * bonusRate;
        profit = income + bonus;
        proceeds = takings + bonus;
        return;
    }
    profit = how == Amount::Typed ? Round(margin) : how == Amount::Slid ? std::floor(margin) : margin;
    proceeds = Round(units * price);
}
