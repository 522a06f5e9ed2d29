#pragma once

#include "foundation/profile/SaveRecords.h"

enum class ShipUpgrade { Count, Load, Speed };

// The rules of the port's money and levels, applied to a save record.
class HookData {
public:
    static constexpr double kNoFurtherLevel = -1;

    explicit HookData(HookSaveData& record) : save(record) {}

    // Income, which also raises `hook_Lv`.
    void AddIncome(double income);
    double GetUpLvCost() const;
    // Back to the first ship and the starting purse. What talent points bought stays.
    void ResetEarnings();

    // Ship upgrades, bought with port money.
    int GetLevel(ShipUpgrade upgrade) const;
    double GetUpCost(ShipUpgrade upgrade) const;
    bool CanUp(ShipUpgrade upgrade) const;
    void DoUp(ShipUpgrade upgrade);

    // The port level, bought with talent points.
    bool IsTopPortLevel() const;
    double GetUpPortLv() const;
    int GetExtraPortCount() const;
    double GetExtraAdd() const;

    // What the levels give.
    float GetShipLoad() const;
    float GetShipSpeedCa() const;
    int GetShipSpeed() const;
    double IncomeFactor() const { return (GetExtraAdd() + 100) / 100; }
    // What the fleet earns in a second, before the income factor and any boost.
    double BaseIncome() const { return static_cast<double>(GetShipSpeedCa()) * GetShipLoad() * save.ship_countLv; }

    HookSaveData& save;

private:
    void UpdateLv();
};
