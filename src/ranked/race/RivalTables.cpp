/*
 * Reads the rivals' two tables and draws a year's income rate from them. A character row keeps
 * pointers to two income rows, so the income table must stay in place as long as the characters
 * are used.
 */
#include "ranked/race/RivalTables.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "ranked/grade/QualifyCtrl.h"

double QualifyingRivalIncomeRate::Roll() const {
    const auto roll = static_cast<float>(Random::Range(1, 100));
    // The rates are running limits and must rise from band to band: with 20, 70 and 100, a roll of
    // 45 passes the first band and takes the second.
    for (const Band& band : bands) {
        if (roll < band.rate) return Random::Range(band.incomeRateMin, band.incomeRateMax);
    }
    Log::Debug(Format("Income rate {0} does not cover the roll {1}", ID, roll));
    // A rate of 0 leaves the assets as they are for that year.
    return 0;
}

QualifyingRivalIncomeRate QualifyingRivalIncomeRateDBModel::MakeEntity(const GameDataTableParser& row) {
    QualifyingRivalIncomeRate income;
    for (std::size_t i = 0; i < income.bands.size(); ++i) {
        // The columns are numbered from 1: for i = 0 they are rate1, incomeRateMin_rate1 and
        // incomeRateMax_rate1.
        const std::string band = Format("rate{0}", i + 1);
        income.bands[i] = {row.Float(band), row.Float("incomeRateMin_" + band), row.Float("incomeRateMax_" + band)};
    }
    return income;
}

QualifyingRivalCharacter QualifyingRivalCharacterDBModel::MakeEntity(const GameDataTableParser& row) {
    auto& incomes = QualifyingRivalIncomeRateDBModel::Instance();
    return {.initMoneyCoefficient = row.Double("initMoneyCoefficient"),
            .initMoneyMin = row.Int("initMoneyMin"),
            .initMoneyMax = row.Int("initMoneyMax"),
            .rushMin = row.Float("rushMin"),
            .rushMax = row.Float("rushMax"),
            .exRushMin = row.Float("exRushMin"),
            .exRushMax = row.Float("exRushMax"),
            .retiredMin = row.Int("retiredMin"),
            .retiredMax = row.Int("retiredMax"),
            .rushIncomeData = incomes.Get(row.Int("rushIncomeID")),
            .keepIncomeData = incomes.Get(row.Int("keepIncomeID"))};
}

// The player's level must be set, and the table must have a row with its ID.
const QualifyingRivalCharacter& QualifyingRivalCharacterDBModel::Current() {
    return *Instance().Get(QualifyCtrl::Instance().curLv->ID);
}
