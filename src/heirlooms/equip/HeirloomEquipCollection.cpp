/*
 * Fills the grid of owned heirlooms and hands a clicked one to the `choose` callback given by the
 * owner. Changing the grade, the picked heirlooms or the collection itself all end in UpdateItem,
 * which rebuilds the grid from the current state.
 */
#include "heirlooms/equip/HeirloomEquipCollection.h"

#include "foundation/sound/SoundCtrl.h"

namespace {

HeirloomQuality GradeOfTab(std::size_t tab) {
    // Tab 0 maps to value 1, so the order of the tabs must follow the enum.
    return static_cast<HeirloomQuality>(tab + 1);
}

}  // namespace

HeirloomEquipCollection::HeirloomEquipCollection(ui::Node* parent, std::string name, Choose choose)
    : Panel(parent, std::move(name)), choose(std::move(choose)) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i].SetHandler([this, i] {
            SoundCtrl::Play(SoundType::HeirloomClick);
            ShowGrade(GradeOfTab(i));
        });
    }
    HeirloomCtrl::Instance().changed.Subscribe(*this, [this] {
        // Skipped while hidden, as OnShown rebuilds the grid anyway.
        if (IsVisible()) UpdateItem();
    });
}

void HeirloomEquipCollection::ShowSameStarItem(std::vector<HeirloomCtrl::Heirloom> picked) {
    inStarGrooves = std::move(picked);
    // Empty star slots arrive as null and must go, because UpdateItem reads the star of the first
    // entry.
    std::erase(inStarGrooves, nullptr);
    UpdateItem();
}

void HeirloomEquipCollection::ShowGrade(HeirloomQuality grade) {
    quality = grade;
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i].SetChecked(GradeOfTab(i) == grade);
    UpdateItem();
}

void HeirloomEquipCollection::UpdateItem() {
    const auto owned = HeirloomCtrl::Instance().GetCurHeirloomList(quality);
    listEquipItem.Resize(owned.size());
    for (std::size_t i = 0; i < owned.size(); ++i) {
        // Read from the back: with 3 owned, the first item shows owned[2].
        const HeirloomCtrl::Heirloom& heirloom = owned[owned.size() - 1 - i];
        HeirloomEquipItem& item = listEquipItem[i];
        item.Show(heirloom.get());
        item.objHasEquiped.SetActive(heirloom->saveData.tag_equip);
        item.btn.SetChecked(std::ranges::count(inStarGrooves, heirloom) > 0);
        // The first picked heirloom sets the star for all; with none picked, every item can be
        // clicked.
        item.btn.SetInteractable(inStarGrooves.empty() ||
                                 inStarGrooves.front()->saveData.star == heirloom->saveData.star);
        // Captures the heirloom by value, since `owned` ends with this call and the click comes
        // later.
        item.btn.SetHandler([this, heirloom] {
            SoundCtrl::Play(SoundType::HeirloomClick);
            choose(heirloom);
        });
    }
}
