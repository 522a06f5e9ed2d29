#pragma once

#include <cmath>

#include "foundation/tables/AbstractDBModel.h"

// The prices of the pastimes: each starts at its N and is multiplied by its P every time that it is paid.
struct EntertainBase : AbstractEntity {
    static const EntertainBase& Get();

    double CalcuteDrinkCost(int count) const { return drinkN * std::pow(double{drinkP}, count); }
    double CalcuteTalkCost(int count) const { return talkWillN * std::pow(double{talkWillP}, count); }
    double CalcuteBetCost(int count) const { return betN * std::pow(double{betP}, count); }
    double CalcuteBetWin(double cost) const { return betWinP * cost; }
    // Draws a cockfight, with the luck of the player's talents and spouse.
    bool CalcuteWhetherWin() const;

    double betN = 0;
    float betP = 1;
    float betRate = 0;  // the highest winning draw of 0 to 99
    double betWinP = 0;
    double talkWillN = 0;
    float talkWillP = 1;
    double drinkN = 0;
    float drinkP = 1;
};

class EntertainBaseDBModel : public AbstractDBModel<EntertainBaseDBModel, EntertainBase> {
public:
    static constexpr auto FileName = "Entertain/EntertainBase.data";
    static EntertainBase MakeEntity(const GameDataTableParser& row);
};
