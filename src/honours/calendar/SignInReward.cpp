/*
 * Turns one row of the calendar's table into something to show or to give. The getters read the
 * same `value` field, as an amount or as an id, and the reward type decides which of them answers.
 * Grant pays through GetPayout, so the amount shown on an entry is also the amount paid. Roll
 * stands apart, because its result is unknown until the draw is made.
 */
#include "honours/calendar/SignInReward.h"

#include "engine/Numbers.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "heirlooms/collection/HeirloomCtrl.h"
#include "honours/archive/ArchiveCtrl.h"
#include "online/account/DataController.h"
#include "online/analytics/StatsSDKInit.h"

namespace SignInReward {

std::optional<Payout> GetPayout(const SignInReward_7_Data& row) {
    if (row.rewardType == SignInReward_Type::Talent) return Payout{Track::Resource::Point, row.value};
    if (row.rewardType == SignInReward_Type::Diamond) return Payout{Track::Resource::Diamond, row.value};
    if (row.rewardType == SignInReward_Type::FreeTicket) return Payout{Track::Resource::Ticket, row.value};
    return std::nullopt;
}

std::shared_ptr<FerePersonBase> GetFere(const SignInReward_7_Data& row) {
    if (row.rewardType != SignInReward_Type::Fere) return nullptr;
    return FerePersonDataDBModel::CopyOf(RoundToInt(row.value), PlayerPrfsTools::PlayData.fereSex);
}

std::optional<HeirloomFace> GetHeirloom(const SignInReward_7_Data& row) {
    if (row.rewardType != SignInReward_Type::Heirloom) return std::nullopt;
    // The table keeps ids as doubles, hence the rounding. An id without an heirloom gives an empty
    // result, just as a row of another kind does.
    const HeirloomData* kind = HeirloomDataDBModel::Find(RoundToInt(row.value));
    return kind ? std::optional(HeirloomFace::Of(*kind)) : std::nullopt;
}

void Grant(const SignInReward_7_Data& row) {
    switch (row.rewardType) {
        case SignInReward_Type::Diamond:
            // Diamonds report a bonus first and then share the talent points' path, which pays and
            // uploads the profile.
            StatsSDKInit::SendBonus(row.value, "Source9");
            [[fallthrough]];
        case SignInReward_Type::Talent:
            GetPayout(row)->Pay("签到");
            DataController::AutoUploadUserData();
            break;
        case SignInReward_Type::FreeTicket:
            GetPayout(row)->Pay();
            break;
        case SignInReward_Type::Fere:
            // The claimed day is itself the record that the spouse is unlocked.
            MainCtrl::instance->archiveCtrl->archive_FereCtrl.UpdateFereMsg();
            break;
        case SignInReward_Type::Heirloom:
            HeirloomCtrl::Instance().AddHeirloom(RoundToInt(row.value));
            break;
        default:
            break;
    }
}

// The heirloom is already in the collection when this returns, so the caller only has to show it.
// If the draw finds nothing, nothing is added.
std::optional<HeirloomFace> Roll() {
    const HeirloomData* kind = HeirloomDataDBModel::Roll(HeirloomBoxTriggerDataDBModel::RollBox(HeirloomBox::Gold));
    if (!kind) return std::nullopt;
    HeirloomCtrl::Instance().AddHeirloom(kind->ID);
    return HeirloomFace::Of(*kind);
}

}  // namespace SignInReward
