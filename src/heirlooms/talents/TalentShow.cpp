#include "heirlooms/talents/TalentShow.h"

#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "heirlooms/talents/TalentCtrl.h"

namespace {
constexpr int kGuidedTree = 1;
constexpr int kLastRemindedLevel = 4;
}  // namespace

void TalentShow::Init() {
    trees.Clear();
    for (const auto& [treeID, leaves] : TalentCtrl::Instance().dicTree) {
        TalentItemBox& row = trees.Add();
        row.txName.SetText(Util::ToLanguageText(Format("tx_talent_tree_{0}", treeID)));
        for (TalentData* leaf : leaves) row.leaves.Add(*this, *leaf);
        if (treeID == kGuidedTree) btnForGuid = &row.leaves[0].btn;
    }
    UpdateUI();
}

void TalentShow::UpdateUI() {
    txTalentLv.SetText(ToText(GetTalentAllLv()));
    txTalentPoint.SetText(ToText(PlayerPrfsTools::PlayData.talentPoint));
    for (const TalentItemBox* row : trees.Rows()) {
        for (TalentItem* item : row->leaves.Rows()) item->UpdateUI();
    }
}

void TalentShow::CheckRedPoint() {
    const bool isGuided = PlayerPrfsTools::PlayData.tag_FirstTimeIn || Global::tag_talentGuid;
    [[maybe_unused]] const bool isDue =
        !isGuided && GetTalentAllLv() <= kLastRemindedLevel && TalentCtrl::Instance().HasAffordableLeaf();
    // TODO(foundation): show the red point of the menu's talent button while isDue
}

int TalentShow::GetTalentAllLv() {
    return TalentCtrl::Instance().GetTalentAllLv();
}

void TalentShow::Close() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
}
