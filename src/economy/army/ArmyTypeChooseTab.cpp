/*
 * Runs a dialog that ticks and unticks troop types on a working copy of the choice. ShowTab stores
 * the copy and the callback, Toggle changes the copy click by click, and OK is the one place that
 * hands it back.
 */
#include "economy/army/ArmyTypeChooseTab.h"

#include <algorithm>

#include "economy/army/ArmyCampaign.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"

void ArmyTypeChooseTab::ShowTab(Choice chosen, std::function<void(const Choice&)> onConfirm) {
    listChooseTypeID = std::move(chosen);
    onConfirm_ = std::move(onConfirm);

    const std::vector<ArmyTypeData>& types = ArmyTypeDataDBModel::Instance().GetList();
    listItem.Resize(types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int id = types[i].ID;
        ui::Button& button = listItem[i].btn;
        button.SetText(types[i].GetName());
        button.SetChecked(std::count(listChooseTypeID.begin(), listChooseTypeID.end(), id) > 0);
        // The handler keeps a reference to its button, so the row must stay in place while the
        // dialog is in use.
        button.SetHandler([this, id, &button] { Toggle(id, button); });
    }
    SetActive(true);
}

void ArmyTypeChooseTab::Toggle(int typeID, ui::Button& button) {
    if (button.IsChecked()) {
        std::erase(listChooseTypeID, typeID);
    } else if (listChooseTypeID.size() < ArmyCampaign::kMostTypes) {
        // New ids go to the end, so the choice keeps the order of ticking.
        listChooseTypeID.push_back(typeID);
    } else {
        GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_ui_armyChooseTypeTip"), SoundType::ClickFail);
        // Leaves before SetChecked, so that the tick and the choice still agree.
        return;
    }
    SoundCtrl::Play(SoundType::Click);
    button.SetChecked(!button.IsChecked());
}

void ArmyTypeChooseTab::OK() {
    SoundCtrl::Play(SoundType::Click);
    onConfirm_(listChooseTypeID);
    SetActive(false);
}
