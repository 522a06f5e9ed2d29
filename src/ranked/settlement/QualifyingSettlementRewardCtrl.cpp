/*
 * Rolls the prize of a place's box, credits it to the profile and lets the player open the box
 * afterwards. SetMsg does all of the crediting; Show, OpenBox and Close only change what is seen
 * and raise the closed event. Each call of SetMsg rolls and credits another prize, so it belongs
 * to one box won.
 */
#include "ranked/settlement/QualifyingSettlementRewardCtrl.h"

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "heirlooms/collection/HeirloomCtrl.h"
#include "online/account/DataController.h"
#include "ranked/settlement/SettlementTables.h"

namespace {

constexpr int num_lowTalentPoint = 50;
constexpr int num_midTalentPoint = 200;
constexpr int num_highTalentPoint = 800;
constexpr int num_lowDiamond = 30;

}  // namespace

// Second and third place share a picture. The settlement rows use this too, so a row and its box
// look alike.
std::string QualifyingSettlementRewardCtrl::BoxPicture(int rankNum) {
    return Util::ToLanguageImg(rankNum == 1 ? "race_box_1" : "race_box_2");
}

void QualifyingSettlementRewardCtrl::SetMsg(const QualifyingSettlementReward& box, int rankNum) {
    // Must come before the save and the upload, which would otherwise go out without the prize.
    GetReward(box);
    PlayerPrfsTools::SaveUserData();
    DataController::AutoUploadUserData();
    txContent.SetText(Util::ToLanguageText("tx_ui_qualifyStmRewardContent", rankNum));
    imgBox.SetSprite(BoxPicture(rankNum));
}

void QualifyingSettlementRewardCtrl::GetReward(const QualifyingSettlementReward& box) {
    switch (const QualifyingSettlementRewardType rewardType = box.RollRewarType()) {
        case QualifyingSettlementRewardType::LowTalentPoint:
            return GetTalentPoints(num_lowTalentPoint);
        case QualifyingSettlementRewardType::MidTalentPoint:
            return GetTalentPoints(num_midTalentPoint);
        case QualifyingSettlementRewardType::HighTalentPoint:
            return GetTalentPoints(num_highTalentPoint);
        case QualifyingSettlementRewardType::LowDiamond:
            PlayerPrfsTools::PlayData.diamond += num_lowDiamond;
            return prize.ShowDiamonds(num_lowDiamond);
        default:
            // The heirloom types are cast straight to their quality, which relies on both enums
            // keeping the same order. A new kind of reward needs a case of its own above, or it
            // would be rolled as an heirloom.
            return GetHeirloom(static_cast<HeirloomQuality>(rewardType));
    }
}

void QualifyingSettlementRewardCtrl::GetTalentPoints(int count) {
    PlayerPrfsTools::PlayData.talentPoint += count;
    prize.ShowTalentPoints(count);
}

void QualifyingSettlementRewardCtrl::GetHeirloom(HeirloomQuality quality) {
    const HeirloomData* const kind = HeirloomDataDBModel::Roll(quality);
    // The fallback goes through GetTalentPoints, so the prize shown matches the 50 points
    // credited.
    if (!kind) return GetTalentPoints(num_lowTalentPoint);  // a box is never empty
    HeirloomCtrl::Instance().AddHeirloom(kind->ID);
    prize.ShowHeirloom(*kind);
}

void QualifyingSettlementRewardCtrl::Show() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(true);
}

// Swaps the closed box for the prize that SetMsg prepared. The OK button appears only now, so the
// box has to be opened before that button can close the dialog.
void QualifyingSettlementRewardCtrl::OpenBox() {
    SoundCtrl::Play(SoundType::Click);
    SoundCtrl::Play(SoundType::HeirloomOpen);
    imgBox.SetActive(false);
    prize.Reveal();
    btnOpen.SetActive(false);
    btnOK.SetActive(true);
}

void QualifyingSettlementRewardCtrl::Close() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    closed();
}
