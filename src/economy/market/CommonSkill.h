#pragma once

#include <cstdint>
#include <functional>

// Effects that skills of several kinds grant in the same way.
namespace CommonSkill {
// Free goods, as far as the warehouse has room; a notice tells how many found none, whether or not `ifShowHint` asks
// for one. A good that this life's market does not trade is paid out in money.
void AddShopItem(int goodID, int Num, bool ifShowHint);
void AddRoom(std::int64_t count, double price = 0);
// Runs a step of the year whose skills may give both rooms and goods. The goods wait until it is over and then go in
// in the order given, so that whatever comes first none is turned away for want of a room that the same step adds.
void GiveRoomsBeforeGoods(const std::function<void()>& step);
// Makes it `rate` per cent less likely that a date finds nobody.
void IncreseRollFereRate(float rate);
}  // namespace CommonSkill
