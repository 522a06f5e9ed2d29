#pragma once

#include <algorithm>

#include "Hands.h"
#include "engine/Format.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "life/game/GameCtrl.h"
#include "seasons/DramaCtrl.h"

class GoodsItem_Shop;
struct GoodsData;

// The careful player's habits. Each is one year's dealings in one field.
namespace careful {

// What he sees in the top bar.
inline GameCtrl& Game() {
    return *GameCtrl::instance;
}
inline double Cash() {
    return Player::Instance().money;
}
inline double Assets() {
    return Player::Instance().GetTotalMoney();
}
inline bool IsLastYear() {
    return GameDataController::year >= Player::Instance().year_Max;
}
// The years that he plans for. With an elixir to refine, he counts on a hundred.
inline int YearsLeft() {
    const int lastAge = Game().dramaCtrl->curSeason == Drama_Season::S1 ? 100 : 0;
    return std::max(Player::Instance().year_Max, lastAge) - GameDataController::year;
}

// Trade.cpp
void SellDearGoods(Hands& hands);
void BuyCheapGoods(Hands& hands);
void BuyRooms(Hands& hands);
void SellGoods(Hands& hands, bool (*isTime)(const GoodsData&));
void BuyAll(Hands& hands, const GoodsItem_Shop& row);
// As many of the present block as the budget pays for; false if that is none.
bool BuyRoomsFor(Hands& hands, double budget);
// The cash that is not held back for next year's bargains.
double SpareCash();
// Only a trader holds cash back.
void HoldCashForBargains(bool hold);

// Businesses.cpp
void GrowBusinesses(Hands& hands);
// Sells levels of businesses until there is that much cash. False if they run out first.
bool RaiseCash(Hands& hands, double amount);

// Household.cpp
void SteadyMood(Hands& hands);
void MoveHouse(Hands& hands);
void Court(Hands& hands);
void HaveChildren(Hands& hands);
void SchoolChildren(Hands& hands);
void AppointManagers(Hands& hands);

// Investments.cpp
void WageWar(Hands& hands);
void WorkSaltFields(Hands& hands);
void GrowBank(Hands& hands);
// Founds it if need be, and opens every branch that the budget of the moment pays for.
void BuildBank(Hands& hands, double (*budget)());

// Scenarios.cpp
void RefineElixir(Hands& hands);
void SeekLuck(Hands& hands);
void Squander(Hands& hands);
void Hoard(Hands& hands);

}  // namespace careful
