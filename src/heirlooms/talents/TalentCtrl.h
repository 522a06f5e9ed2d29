#pragma once

#include <deque>
#include <vector>

#include "engine/Singleton.h"
#include "foundation/util/OrderedMap.h"
#include "heirlooms/talents/TalentData.h"

// The talent tree with the player's levels, for as long as the game runs.
class TalentCtrl : public Singleton<TalentCtrl> {
public:
    // Appends a copy of the row to the chain of its tree.
    void AddLeaf(const TalentData& row);

    // The sum of all levels, by which the main menu's features unlock.
    int GetTalentAllLv() const;
    bool HasAffordableLeaf() const;

    // Pays for the next level and saves it. False, with nothing changed, when the leaf is locked, maxed or too dear.
    bool BuyLevel(TalentData& leaf) const;

    // Applies every leaf's effect to the life that is beginning.
    void ActSkill() const;

    std::deque<TalentData> listTalentItem;              // in table order
    OrderedMap<int, std::vector<TalentData*>> dicTree;  // the same leaves by `treeID`
};
