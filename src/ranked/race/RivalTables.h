#pragma once

#include <array>

#include "foundation/tables/AbstractDBModel.h"

// How a rival's assets may grow in a year: three bands of rates, chosen by a roll.
struct QualifyingRivalIncomeRate : AbstractEntity {
    struct Band {
        float rate = 0;  // it takes the rolls below this that no earlier band took
        float incomeRateMin = 0, incomeRateMax = 0;
    };

    // Draws the year's growth, as a fraction of the assets.
    double Roll() const;

    std::array<Band, 3> bands;
};

class QualifyingRivalIncomeRateDBModel
    : public AbstractDBModel<QualifyingRivalIncomeRateDBModel, QualifyingRivalIncomeRate> {
public:
    static constexpr auto FileName = "Qualify/QualifyingRivalIncomeRate.data";
    static QualifyingRivalIncomeRate MakeEntity(const GameDataTableParser& row);
};

// The rivals of the small level that has the same id.
struct QualifyingRivalCharacter : AbstractEntity {
    double initMoneyCoefficient = 0;         // everyone's start cash, the player's too
    int initMoneyMin = 0, initMoneyMax = 0;  // a rival's extra, in ten thousands
    float rushMin = 0, rushMax = 0;          // the chance of a rush year, in per cent
    float exRushMin = 0, exRushMax = 0;      // added to it once the rival is rich
    int retiredMin = 0, retiredMax = 0;
    const QualifyingRivalIncomeRate* rushIncomeData = nullptr;
    const QualifyingRivalIncomeRate* keepIncomeData = nullptr;  // for an ordinary year
};

class QualifyingRivalCharacterDBModel
    : public AbstractDBModel<QualifyingRivalCharacterDBModel, QualifyingRivalCharacter> {
public:
    static constexpr auto FileName = "Qualify/QualifyingRivalCharacter.data";
    static QualifyingRivalCharacter MakeEntity(const GameDataTableParser& row);

    // The row of the player's level.
    static const QualifyingRivalCharacter& Current();
};
