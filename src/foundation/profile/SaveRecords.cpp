/*
 * Looks up places in the saved records and hands out pointers and references into them, so what a
 * caller changes is the record itself.
 */
#include "foundation/profile/SaveRecords.h"

std::vector<HeirloomSave>* HeirloomSaveList::GetSaveList(HeirloomQuality quality) {
    switch (quality) {
        case HeirloomQuality::N:
            return &listHeirloomSaveN;
        case HeirloomQuality::R:
            return &listHeirloomSaveR;
        case HeirloomQuality::SR:
            return &listHeirloomSaveSR;
        case HeirloomQuality::SSR:
            return &listHeirloomSaveSSR;
        default:
            return nullptr;
    }
}

int HeirloomSaveList::curCount() const {
    return static_cast<int>(listHeirloomSaveN.size() + listHeirloomSaveR.size() + listHeirloomSaveSR.size() +
                            listHeirloomSaveSSR.size());
}

// A linear search by id. The reference holds only until another talent is added, since `allLeaves`
// is a vector and may move its entries.
TalentSaveLeaf& TalentSave::FindLeaf(int markID) {
    for (TalentSaveLeaf& leaf : allLeaves) {
        if (leaf.leafID == markID) return leaf;
    }
    return allLeaves.emplace_back(TalentSaveLeaf{.leafID = markID});
}
