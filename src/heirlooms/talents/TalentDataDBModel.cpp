/*
 * Reads the talent table, builds the tree from its current rows and fits it to the loaded profile.
 * The order in `Init` matters: the refund removes saved levels, and only then are the remaining
 * ones copied into the leaves.
 */
#include "heirlooms/talents/TalentDataDBModel.h"

#include <algorithm>

#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "heirlooms/talents/TalentCtrl.h"

namespace {
// Rows up to this id are retired: they stay in the table only so that their levels can be refunded.
constexpr int kLastRetiredId = 1000;
}  // namespace

TalentData TalentDataDBModel::MakeEntity(const GameDataTableParser& row) {
    TalentData leaf{.markID = row.Int("markID"),
                    .name = row.Text("name"),
                    .treeID = row.Int("treeID"),
                    .logic = row.Text("logic"),
                    .iconPath = row.Text("iconPath"),
                    .maxLv = std::clamp(row.Int("maxLv"), 0, TalentData::kMostLevels)};
    for (std::size_t i = 0; i < TalentData::kMostLevels; ++i) {
        // Columns count from 0, so `listProperty_0` belongs to level 1.
        leaf.listProperty[i] = row.Double("listProperty_" + std::to_string(i));
        leaf.listCost[i] = row.Double("listCost_" + std::to_string(i));
    }
    return leaf;
}

void TalentDataDBModel::Init() {
    // The tree outlives a change of profile; adding its rows again would double every leaf.
    if (!std::exchange(tag_init, true)) {
        for (const TalentData& row : GetList()) {
            if (row.ID > kLastRetiredId) TalentCtrl::Instance().AddLeaf(row);
        }
    }
    ReturnPoint();
    MatchSaveData();
}

// Levels bought under another version of the tree are paid back.
void TalentDataDBModel::ReturnPoint() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    if (profile.talentVersion == Global::talentVersion) return;
    for (const TalentData& row : GetList()) {
        // The refund uses the prices of the present table, retired rows included. Removing the
        // saved level afterwards keeps it from being both refunded and owned.
        profile.talentPoint += row.CostUpTo(profile.talentSave.FindLeaf(row.markID).curLevel);
        std::erase_if(profile.talentSave.allLeaves,
                      [&row](const TalentSaveLeaf& saved) { return saved.leafID == row.markID; });
    }
    // Stored together with the refund, so that the next `Init` does not pay again.
    profile.talentVersion = Global::talentVersion;
    PlayerPrfsTools::SaveUserData();
}

void TalentDataDBModel::MatchSaveData() {
    for (TalentData& leaf : TalentCtrl::Instance().listTalentItem) {
        // A saved level above the leaf's present maximum is cut down to it.
        leaf.curLevel = std::clamp(PlayerPrfsTools::PlayData.talentSave.FindLeaf(leaf.markID).curLevel, 0, leaf.maxLv);
    }
}
