/*
 * Fills the panel with a button for each growth table row and keeps `entity->growUpType` within
 * the family's cash. A click and `UpdateGrowUpType` both cap the index with `GetToggleMaxIndex`,
 * and `OnUpdate` paints the buttons from the stored index. `Init` must come first, as the rest
 * reads `entity`.
 */
#include "family/children/GrowUpOptions.h"

#include "family/children/ChildCtrl.h"
#include "foundation/player/Player.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

void GrowUpOptions::Init(std::shared_ptr<ChildEntity> child, std::shared_ptr<ChildEntity> twin) {
    entity = std::move(child);
    brotherEntity = std::move(twin);
    for (const GrowUpData& data : GrowUpDataDBModel::Instance().GetList()) {
        // Read before `Add`, so a button's index is also its row in the table.
        const std::size_t index = listTg.Size();
        GrowUpOption& option = listTg.Add();
        option.btn.SetText(Util::ToLanguageText(data.name));
        option.btn.SetHandler([this, index] { ChangeGrowUpType(index); });
        option.txCost.SetText(NumConverFunTool::UnitConverMOB(data.cost) + Util::ToLanguageText("tx_ui_eachYear"));
    }
}

void GrowUpOptions::UpdateGrowUpType() {
    for (std::size_t cheaper = 0; cheaper < entity->growUpType; ++cheaper) {
        // With totals of 100, 200 and 300 and cash of 150, option 2 becomes 1 here, which ends the
        // loop; the cap below then gives 0.
        if (Player::Instance().money <= GetJudgeCost(cheaper)) entity->growUpType = cheaper;
    }
    // What is left is chosen anew, as a pick is, so an option beyond the cash gives the dearest within it.
    entity->growUpType = std::min(entity->growUpType, GetToggleMaxIndex());
}

// The cash and the other children's options change what can be afforded, so this follows them.
void GrowUpOptions::OnUpdate() {
    // The chosen option stays lit even when the cash has since fallen below its cost.
    const std::size_t lastLit = std::max(GetToggleMaxIndex(), entity->growUpType);
    for (std::size_t i = 0; i < listTg.Size(); ++i) {
        listTg[i].btn.SetChecked(i == entity->growUpType);
        listTg[i].btn.SetGrey(i > lastLit);
    }
}

void GrowUpOptions::ChangeGrowUpType(std::size_t option) {
    if (option != entity->growUpType) entity->growUpType = std::min(option, GetToggleMaxIndex());
}

double GrowUpOptions::GetJudgeCost(std::size_t option) const {
    return GrowUpDataDBModel::Instance().GetList().at(option).cost +
           GameCtrl::instance->childCtrl->GetAllOtherChildrenGrowUpCost(entity.get()) +
           (brotherEntity ? brotherEntity->GrowUpCost() : 0);
}

std::size_t GrowUpOptions::GetToggleMaxIndex() const {
    // Option 0 is the floor: it is returned without being tested against the cash.
    std::size_t option = listTg.Size() - 1;
    while (option > 0 && Player::Instance().money < GetJudgeCost(option)) --option;
    return option;
}
