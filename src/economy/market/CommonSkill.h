#pragma once

#include <cstdint>

// Effects that skills of several kinds grant in the same way.
namespace CommonSkill {
// Free goods, as far as the warehouse has room; a notice tells how many found none, whether or not `ifShowHint` asks
// for one. A good that this life's market does not trade is paid out in money.
void AddShopItem(int goodID, int Num, bool ifShowHint);
void AddRoom(std::int64_t count, double price = 0);
// Makes it `rate` per cent less likely that a date finds nobody.
void IncreseRollFereRate(float rate);
}  // namespace CommonSkill
