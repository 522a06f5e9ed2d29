/*
 * Keeps the talent leaves, sells their levels for talent points and hands them to `TalentSkill`
 * when a life begins. `AddLeaf` chains them in the order of the calls, which decides what unlocks
 * what.
 */
#include "heirlooms/talents/TalentCtrl.h"

#include <algorithm>

#include "foundation/profile/PlayerPrfsTools.h"
#include "heirlooms/talents/TalentSkill.h"

namespace {
bool CanBuy(const TalentData& leaf) {
    return leaf.CanUpGrade() && leaf.NextCost() <= PlayerPrfsTools::PlayData.talentPoint;
}
}  // namespace

void TalentCtrl::AddLeaf(const TalentData& row) {
    // A deque keeps its elements in place when it grows at the end; `dicTree` and `formerLeaf`
    // hold pointers to them.
    TalentData& leaf = listTalentItem.emplace_back(row);
    std::vector<TalentData*>& tree = dicTree[leaf.treeID];
    leaf.formerLeaf = tree.empty() ? nullptr : tree.back();
    tree.push_back(&leaf);
}

int TalentCtrl::GetTalentAllLv() const {
    int total = 0;
    for (const TalentData& leaf : listTalentItem) total += leaf.curLevel;
    return total;
}

bool TalentCtrl::HasAffordableLeaf() const {
    return std::any_of(listTalentItem.begin(), listTalentItem.end(), CanBuy);
}

bool TalentCtrl::BuyLevel(TalentData& leaf) const {
    if (!CanBuy(leaf)) return false;
    // The price depends on `curLevel`, so it is taken before the level rises.
    PlayerPrfsTools::PlayData.talentPoint -= leaf.NextCost();
    ++leaf.curLevel;
    PlayerPrfsTools::PlayData.talent_level = GetTalentAllLv();
    PlayerPrfsTools::WriteTalentData(leaf.markID, leaf.curLevel);
    return true;
}

void TalentCtrl::ActSkill() const {
    for (const TalentData& leaf : listTalentItem) TalentSkill::ActSkill(leaf);
}
