/*
 * Holds the player's heirlooms as shared entities built from saved records. Init reads the profile
 * into memory, the changing methods alter the entities and the stored slots, and Save writes the
 * records back and raises changed. Slots hold a copy's markID, which tells apart two copies of one
 * kind, while ID names the kind. SetDicEquipEntity takes the equipped copies over as the active
 * list, which later equipping does not touch.
 */
#include "heirlooms/collection/HeirloomCtrl.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Log.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "heirlooms/talents/TalentShow.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

namespace {

using enum HeirloomQuality;

constexpr int kEmpty = -1;

HeirloomSaveList& Stored() {
    return PlayerPrfsTools::PlayData.heirloomSaveList;
}

void FreeSlotOf(const HeirloomEntity& heirloom) {
    std::ranges::replace(Stored().listEquip, heirloom.saveData.markID, kEmpty);
}

}  // namespace

std::string HeirloomEntity::GetSpecialWord() const {
    return oriData.GetSkillDescribe([this](int index) { return oriData.GetParam(index, saveData.star).value; });
}

void HeirloomCtrl::Init() {
    listCurHeirloom.clear();
    unknownRecords.clear();
    dicEquipEntity.clear();
    for (const HeirloomQuality grade : {N, R, SR, SSR}) {
        for (HeirloomSave record : *Stored().GetSaveList(grade)) {
            // The list a record lies in decides its grade; Save uses this to put records of
            // unknown kinds back.
            record.quality = grade;
            if (const HeirloomData* kind = HeirloomDataDBModel::Find(record.ID)) {
                record.star = std::clamp(record.star, 0, kind->starLimit);
                // The slots decide: the stored flag is overwritten, so the two agree after
                // loading.
                record.tag_equip = std::ranges::count(Stored().listEquip, record.markID) > 0;
                listCurHeirloom.push_back(std::make_shared<HeirloomEntity>(*kind, record));
            } else {
                Log::Warning(Format("the saved heirloom {0} is of no known kind", record.ID));
                unknownRecords.push_back(record);
            }
        }
    }
}

HeirloomCtrl::Heirloom HeirloomCtrl::AddHeirloom(int id) {
    const HeirloomData* kind = HeirloomDataDBModel::Find(id);
    if (!kind) throw std::invalid_argument(Format("there is no heirloom {0}", id));
    // Comes after the throw above, so a wrong id uses up no markID.
    const HeirloomSave record{.ID = id, .markID = Stored().curMarkID++, .quality = kind->quality};
    Heirloom added = listCurHeirloom.emplace_back(std::make_shared<HeirloomEntity>(*kind, record));
    Save();
    return added;
}

std::vector<HeirloomCtrl::Heirloom> HeirloomCtrl::GetCurHeirloomList(HeirloomQuality quality) const {
    std::vector<Heirloom> list = listCurHeirloom;
    std::erase_if(list,
                  [&](const Heirloom& heirloom) { return quality != ALL && heirloom->oriData.quality != quality; });
    // Stable, so copies of one grade keep the order gained. It relies on HeirloomQuality values
    // rising with the grade.
    std::stable_sort(list.begin(), list.end(),
                     [](const Heirloom& a, const Heirloom& b) { return a->oriData.quality > b->oriData.quality; });
    return list;
}

bool HeirloomCtrl::IsUnlocked(int slot) {
    return PlayerPrfsTools::PlayData.heirloomEquipGrooveUnlockSave.listUnlock.at(static_cast<std::size_t>(slot)) != 0;
}

HeirloomCtrl::Heirloom HeirloomCtrl::GetEquipped(int slot) const {
    const int markID = Stored().listEquip.at(static_cast<std::size_t>(slot));
    // Searches the known heirlooms alone, so a slot that names a record of unknown kind also reads
    // as empty.
    const auto found =
        std::ranges::find_if(listCurHeirloom, [&](const Heirloom& owned) { return owned->saveData.markID == markID; });
    return found == listCurHeirloom.end() ? nullptr : *found;
}

int HeirloomCtrl::GetFreeGrooveIndex() const {
    for (int slot = 0; slot < grooveCount; ++slot) {
        if (IsUnlocked(slot) && !GetEquipped(slot)) return slot;
    }
    return -1;
}

bool HeirloomCtrl::CheckSameEquip(const HeirloomEntity& heirloom) const {
    return std::ranges::any_of(listCurHeirloom, [&](const Heirloom& owned) {
        return owned->saveData.tag_equip && owned->oriData.ID == heirloom.oriData.ID;
    });
}

// Expects a free slot: an heirloom already in it would keep its tag_equip, which CheckSameEquip
// reads.
void HeirloomCtrl::Equip(HeirloomEntity& heirloom, int slot) {
    Stored().listEquip.at(static_cast<std::size_t>(slot)) = heirloom.saveData.markID;
    heirloom.saveData.tag_equip = true;
    Save();
}

void HeirloomCtrl::Discharge(HeirloomEntity& heirloom) {
    FreeSlotOf(heirloom);
    heirloom.saveData.tag_equip = false;
    Save();
}

// The target must be below its star limit and not among the materials; neither is checked here.
void HeirloomCtrl::UpStar(HeirloomEntity& target, const std::vector<Heirloom>& materials) {
    ++target.saveData.star;
    for (const Heirloom& material : materials) {
        // Without this a slot would keep the markID of a copy that is gone.
        FreeSlotOf(*material);
        std::erase(listCurHeirloom, material);
    }
    Save();
}

void HeirloomCtrl::SetDicEquipEntity() {
    dicEquipEntity.clear();
    if (TalentShow::GetTalentAllLv() < GameDataController::heirloomUnlockLv) return;
    for (int slot = 0; slot < grooveCount; ++slot) {
        const Heirloom heirloom = GetEquipped(slot);
        // Of two equipped copies of one kind, the one in the lower slot becomes active; the other
        // is skipped and sends no event.
        if (!heirloom || GetActive(heirloom->oriData.ID)) continue;
        dicEquipEntity.push_back(heirloom);
        StatsSDKInit::SendEvent("heirloom_beused", ToText(heirloom->oriData.ID));
        Track::LifeEvent("use_heirloom", {{"heirloom_id", heirloom->oriData.ID}});
    }
}

HeirloomCtrl::Heirloom HeirloomCtrl::GetActive(int id) const {
    const auto found =
        std::ranges::find_if(dicEquipEntity, [&](const Heirloom& active) { return active->oriData.ID == id; });
    return found == dicEquipEntity.end() ? nullptr : *found;
}

void HeirloomCtrl::Save() {
    for (const HeirloomQuality grade : {N, R, SR, SSR}) {
        std::vector<HeirloomSave>& records = *Stored().GetSaveList(grade);
        // Rebuilt from memory by the kind's grade, so a record read from another grade's list
        // moves to the list of its kind.
        records.clear();
        for (const Heirloom& heirloom : GetCurHeirloomList(grade)) records.push_back(heirloom->saveData);
    }
    // The lists were cleared above, so without this the records of unknown kinds would be lost
    // from the profile.
    for (const HeirloomSave& record : unknownRecords) Stored().GetSaveList(record.quality)->push_back(record);
    PlayerPrfsTools::SaveHeirloomData();
    changed();
}
