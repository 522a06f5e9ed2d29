/*
 * Loads the bank's sites from their table and works out how a branch's deposits move in a year.
 */
#include "economy/bank/BankData.h"

#include <algorithm>

namespace {
constexpr double kReputationPerSpeed = 5000;
constexpr double kReputationPerMarket = 100'000;
}  // namespace

double BankData::NextDeposits(double deposits, int reputation, double luck) const {
    // Reputation 1000 and rate_up 30 give a speed of 0.2 + 0.3 = 0.5; with luck 1 and
    // rate_changeUp 10, deposits close 5% of the gap. Deposits above the target shrink towards it.
    const double speed = std::max(reputation / kReputationPerSpeed + rate_up / 100, 0.0);
    const double target = std::max(1 + reputation / kReputationPerMarket, 1.0) * MarketAmount();
    return deposits + luck * speed * (target - deposits) * rate_changeUp / 100;
}

BankData BankDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.name = row.Text("name"),
            .buildCost = row.Double("buildCost"),
            .chargeCost = row.Double("chargeCost"),
            .asset_init = row.Double("asset_init"),
            .rate_up = row.Double("rate_up"),
            .rate_seal = row.Double("rate_seal"),
            .rate_changeUp = row.Double("rate_changeUp"),
            .icon_waitBuild = row.Text("icon_waitBuild"),
            .icon_builded = row.Text("icon_builded")};
}
