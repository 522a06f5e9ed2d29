#pragma once

#include <string>

#include "foundation/tables/AbstractDBModel.h"

enum class BankState { WaitBuild, Builded };

// One site of the bank: the main bank, or a district in which a branch can be opened.
struct BankData : AbstractEntity {
    static constexpr int kMainBankID = 1001;
    static constexpr double coefficient_B = 1e8;
    static constexpr double coefficient_M = 1e4;

    double BuildCost() const { return buildCost * coefficient_B; }
    double ChargeCost() const { return chargeCost * coefficient_M; }
    double SealMoney() const { return BuildCost() * rate_seal / 100; }
    double MarketAmount() const { return asset_init * coefficient_B; }

    // A branch's deposits a year on. `luck` scales the step; a good name raises both its speed and its target.
    double NextDeposits(double deposits, int reputation, double luck) const;

    std::string name;
    double buildCost = 0;
    double chargeCost = 0;  // for a year's management
    double asset_init = 0;
    // All in percent: the district's speed, what a sale returns, and the share of the gap that deposits close.
    double rate_up = 0;
    double rate_seal = 0;
    double rate_changeUp = 0;
    std::string icon_waitBuild;
    std::string icon_builded;
};

class BankDataDBModel : public AbstractDBModel<BankDataDBModel, BankData> {
public:
    static constexpr auto FileName = "Bank/BankData.data";
    static BankData MakeEntity(const GameDataTableParser& row);
};
