/*
 * Loads the row of pastime prices and odds, and draws a cockfight from its rate plus the player's
 * own bonuses.
 */
#include "family/entertainment/EntertainBase.h"

#include "engine/Random.h"
#include "foundation/player/Player.h"

const EntertainBase& EntertainBase::Get() {
    return EntertainBaseDBModel::Instance().GetList().at(0);
}

bool EntertainBase::CalcuteWhetherWin() const {
    const Player& player = Player::Instance();
    // If the three rates add up to 40, the draws 0 to 40 win, which is 41 in 100; from 99 upwards
    // every draw wins.
    return static_cast<float>(Random::Range(0, 100)) <=
           static_cast<float>(betRate + player.gamblingRate + player.adjFere_2005);
}

EntertainBase EntertainBaseDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.betN = row.Double("betN"),
            .betP = row.Float("betP"),
            .betRate = row.Float("betRate"),
            .betWinP = row.Double("betWinP"),
            .talkWillN = row.Double("talkWillN"),
            .talkWillP = row.Float("talkWillP"),
            .drinkN = row.Double("drinkN"),
            .drinkP = row.Float("drinkP")};
}
