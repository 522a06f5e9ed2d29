#include "economy/market/GoodsItem_Pack.h"

#include "honours/achievements/AchievementCtrl.h"

#include <cmath>

void GoodsItem_Pack::UpdatePerPrice() {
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
    const double bonus = std::floor(profit) * bonusRate;
    proceeds += bonus;
    profit += bonus;
}
