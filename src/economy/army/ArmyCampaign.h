#pragma once

#include "economy/army/ArmyFightRecordData.h"
#include "economy/army/ArmyTables.h"

// The troop types in the order in which one rival fears them.
class WeaknessRanking {
public:
    // In a random order.
    WeaknessRanking();
    // A year's change: every type slips by a random number of places.
    void Drift();

    const std::vector<ArmyTypeData>& Types() const { return listOvercomeType; }
    const ArmyTypeData& ByID(int id) const;

private:
    void SetOvercomeTypeIndex();

    std::vector<ArmyTypeData> listOvercomeType;
};

// A place for one general.
struct GeneralSlot {
    // Every draw costs twice the one before.
    double GetRollCost() const;

    const GeneralData* generalData = nullptr;
    int round = 1;  // the number of the next draw
};

// What the player has readied against one rival, and the battle that comes of it.
struct ArmyCampaign {
    static constexpr std::size_t kMostTypes = 3;
    static constexpr std::size_t kSlots = 4;

    // A slot opens when the one before it has its general.
    bool IsSlotOpen(std::size_t index) const { return index == 0 || slots.at(index - 1).generalData; }
    // Fills the slot with a general who is not serving yet. False, and nothing changes, when the drawn quality has
    // none.
    bool RollGeneral(std::size_t index);

    // The generals' mean strength with the chosen types, and those types' mean weakness rank.
    double GetExpectation_General() const;
    double GetExpectation_Hot(const WeaknessRanking& ranking) const;
    // Decides the battle. It needs a troop type and a general.
    ArmyFightRecordData CalResult(const EnemyData& enemy, const WeaknessRanking& ranking) const;

    bool tag_hasPaid = false;
    float luckyValue = 0;
    std::vector<int> listChooseTypeID;
    std::array<GeneralSlot, kSlots> slots{};
    std::vector<int> listGeneralItemDataID;  // in the order of hiring
};
