#pragma once

#include <cstdint>
#include <functional>

// Effects that skills of several kinds grant in the same way.
namespace CommonSkill {
// Free goods, as far as the warehouse has room and takes their kind; a notice tells how many found no place, whether
// or not `ifShowHint` asks for one, and `lost` is called when none did. A good that this life's market does not trade
// is paid out in money.
void AddShopItem(int goodID, int Num, bool ifShowHint, std::function<void()> lost = {});
void AddRoom(std::int64_t count, double price = 0);
// Runs a step of the year whose skills may give both rooms and goods. The goods wait until it is over and then go in
// in the order given, so that whatever comes first none is turned away for want of a room that the same step adds.
// When a skill of the step throws, what was given before it is stored, and the exception goes on.
void GiveRoomsBeforeGoods(const std::function<void()>& step);
// Makes it `rate` per cent less likely that a date finds nobody.
void IncreseRollFereRate(float rate);
}  // namespace CommonSkill
