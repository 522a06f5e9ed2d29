/*
 * Builds the talent panel from the tree in `TalentCtrl` and keeps its levels, its balance and the
 * menu's red point up to date. The tree has to be filled before `Init`, as the rows refer to its
 * leaves.
 */
#include "heirlooms/talents/TalentShow.h"

#include "foundation/menu/MainCtrl.h"
#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "heirlooms/talents/TalentCtrl.h"
#include "honours/calendar/SignInRewardShow_7.h"

namespace {
constexpr int kGuidedTree = 1;
constexpr int kLastRemindedLevel = 4;
}  // namespace

void TalentShow::OnCreated() {
    // A changed balance also renews the red point, by way of `UpdateBalance`.
    MainCtrl::instance->balancesChanged.Subscribe(*this, [this] { UpdateBalance(); });
}

void TalentShow::Init() {
    trees.Clear();
    for (const auto& [treeID, leaves] : TalentCtrl::Instance().dicTree) {
        TalentItemBox& row = trees.Add();
        row.txName.SetText(Util::ToLanguageText(Format("tx_talent_tree_{0}", treeID)));
        for (TalentData* leaf : leaves) row.leaves.Add(*this, *leaf);
        // Clearing the rows drops the former button, so the guide's handle is set anew. Index 0
        // exists because a tree enters `dicTree` together with its first leaf.
        if (treeID == kGuidedTree) btnForGuid = &row.leaves[0].btn;
    }
    UpdateUI();
}

void TalentShow::UpdateUI() {
    txTalentLv.SetText(ToText(GetTalentAllLv()));
    UpdateBalance();
    for (const TalentItemBox* row : trees.Rows()) {
        for (TalentItem* item : row->leaves.Rows()) item->UpdateUI();
    }
}

void TalentShow::UpdateBalance() {
    txTalentPoint.SetText(ToText(PlayerPrfsTools::PlayData.talentPoint));
    CheckRedPoint();
}

void TalentShow::CheckRedPoint() {
    if (!MainCtrl::instance) return;
    const bool isGuided = PlayerPrfsTools::PlayData.tag_FirstTimeIn || Global::tag_talentGuid;
    // At a total of 4 the mark can still show; from 5 on it stays off, as it does during the
    // guide.
    const bool isDue =
        !isGuided && GetTalentAllLv() <= kLastRemindedLevel && TalentCtrl::Instance().HasAffordableLeaf();
    MainCtrl::instance->objRedPoint_talent.SetActive(isDue);
}

// The calendar follows the guided first visit to the talents.
void TalentShow::OnHidden() {
    if (!Global::tag_talentGuid) MainCtrl::instance->signInRewardShow_7->CheckSignIn7Guid();
}

int TalentShow::GetTalentAllLv() {
    return TalentCtrl::Instance().GetTalentAllLv();
}
