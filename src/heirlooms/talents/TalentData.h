#pragma once

#include <array>
#include <string>

#include "foundation/tables/AbstractEntity.h"

// A leaf of the talent tree: its table row and, in `TalentCtrl`'s copies, its level and its place in its tree.
struct TalentData : AbstractEntity {
    static constexpr int kMostLevels = 10;

    bool IsMaxed() const { return curLevel >= maxLv; }
    // A leaf opens once the one before it has a level.
    bool IsLocked() const { return formerLeaf && formerLeaf->curLevel == 0; }
    bool CanUpGrade() const { return !IsMaxed() && !IsLocked(); }

    // The effect at the current level, 0 without a level.
    double CurrentValue() const;
    // The effect and the price of the next level; of the last one when there is no next.
    double NextValue() const;
    double NextCost() const;
    // All that it cost to reach that level.
    double CostUpTo(int level) const;

    // What the upgrade sheet says: the explanation alone while locked, else with the value.
    std::string Describe() const;

    int markID = 0;  // the key of its saved level
    std::string name;
    int treeID = 0;
    std::string logic;  // key of a text with the explanation before "*", and "？" where the value goes
    std::string iconPath;
    int maxLv = 0;
    std::array<double, kMostLevels> listProperty{};  // the effect at levels 1 to 10
    std::array<double, kMostLevels> listCost{};      // the price of each of them

    int curLevel = 0;
    const TalentData* formerLeaf = nullptr;
};
