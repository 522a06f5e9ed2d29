#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "heirlooms/collection/HeirloomData.h"

// One copy of an heirloom.
class HeirloomEntity {
public:
    HeirloomEntity(const HeirloomData& kind, const HeirloomSave& record) : oriData(kind), saveData(record) {}

    // The skill at this copy's star.
    double GetParam(int index) const { return oriData.GetParam(index, saveData.star).GetValue<double>(); }
    std::string GetSpecialWord() const;

    const HeirloomData& oriData;
    HeirloomSave saveData;
};

// The player's heirlooms, those in the three slots, and those that act in the current life. Every change is saved.
class HeirloomCtrl : public Singleton<HeirloomCtrl> {
public:
    using Heirloom = std::shared_ptr<HeirloomEntity>;
    static constexpr int grooveCount = 3;

    // Reads the collection from the profile.
    void Init();
    // The one way to gain an heirloom, in either scene. An id that is not in use throws.
    Heirloom AddHeirloom(int id);
    // In the order gained; for ALL, the highest grade first.
    std::vector<Heirloom> GetCurHeirloomList(HeirloomQuality quality) const;

    // The slots.
    static bool IsUnlocked(int slot);
    Heirloom GetEquipped(int slot) const;
    int GetFreeGrooveIndex() const;  // -1 when there is none
    bool CheckSameEquip(const HeirloomEntity& heirloom) const;
    void Equip(HeirloomEntity& heirloom, int slot);
    void Discharge(HeirloomEntity& heirloom);

    // Raises the target a star; the materials are gone for good.
    void UpStar(HeirloomEntity& target, const std::vector<Heirloom>& materials);

    // At the start of a life the equipped heirlooms become the active ones.
    void SetDicEquipEntity();
    Heirloom GetActive(int id) const;
    std::vector<Heirloom> dicEquipEntity;

    Event<> changed;

private:
    void Save();

    std::vector<Heirloom> listCurHeirloom;
    std::vector<HeirloomSave> unknownRecords;  // of kinds that this version lacks; they stay in the save
};
