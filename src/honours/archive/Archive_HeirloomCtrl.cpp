/*
 * Sorts the usable heirlooms into a grid for each grade, opens a hint with the details of the one
 * clicked, and tells whether the player owns a given kind. Init clears and refills the grids, so a
 * cell put in later through Add lasts until the next Init.
 */
#include "honours/archive/Archive_HeirloomCtrl.h"

#include <algorithm>

#include "foundation/profile/PlayerPrfsTools.h"
#include "heirlooms/collection/HeirloomData.h"
#include "online/analytics/Track.h"

namespace {

constexpr std::array kSeasonRewards{4007, 4008};
// Both the clearing in Init and the search in IsUnlockHeirloom go by this list, so a grade left
// out would keep its old cells and seem unowned.
constexpr std::array kGrades{HeirloomQuality::N, HeirloomQuality::R, HeirloomQuality::SR, HeirloomQuality::SSR};

}  // namespace

void Archive_HeirloomCtrl::Init() {
    for (const HeirloomQuality grade : kGrades) GridOf(grade).Clear();
    for (const HeirloomData& kind : HeirloomDataDBModel::Instance().GetList()) {
        if (kind.tag_factUse) Add(HeirloomFace::Of(kind));
    }
}

void Archive_HeirloomCtrl::Add(const HeirloomFace& heirloom) {
    if (std::count(kSeasonRewards.begin(), kSeasonRewards.end(), heirloom.ID) > 0) return;
    GridOf(heirloom.quality).Add(*this, heirloom);
}

void Archive_HeirloomCtrl::ShowDetail(const HeirloomFace& heirloom) {
    display.Show(heirloom);
    Text_skillDescribe.SetText(heirloom.GetSpecialWord());
    archive_Heirloom_Hint.SetActive(true);
}

bool Archive_HeirloomCtrl::IsUnlockHeirloom(int ID) {
    // The ID comes without its grade, so the save lists are searched grade by grade until one has
    // it.
    return std::any_of(kGrades.begin(), kGrades.end(), [&](HeirloomQuality grade) {
        const auto& owned = *PlayerPrfsTools::PlayData.heirloomSaveList.GetSaveList(grade);
        return std::any_of(owned.begin(), owned.end(), [&](const HeirloomSave& save) { return save.ID == ID; });
    });
}

void Archive_HeirloomCtrl::OnShown() {
    Track::Event("enter_heirloom");
}

ui::List<Archive_HeirloomBtn>& Archive_HeirloomCtrl::GridOf(HeirloomQuality quality) {
    if (quality == HeirloomQuality::N) return N_Content;
    if (quality == HeirloomQuality::R) return R_Content;
    // A grade other than N, R or SR lands in the SSR grid.
    return quality == HeirloomQuality::SR ? SR_Content : SSR_Content;
}
