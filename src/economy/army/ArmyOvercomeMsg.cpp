/*
 * Fills a dialog with an area's ranking of troop types, one row each with rank and name, in the
 * order that Types() gives.
 */
#include "economy/army/ArmyOvercomeMsg.h"

#include "economy/army/ArmyArea.h"
#include "foundation/util/Util.h"

void ArmyOvercomeMsg::ShowTab(const ArmyArea& p_armyArea) {
    txTitle.SetText(Util::ToLanguageText("tx_code_armyOvercomeTitle", p_armyArea.enemyData.GetName()));
    const std::vector<ArmyTypeData>& types = p_armyArea.ranking.Types();
    // Sized first, so that each index below has its row.
    listItems.Resize(types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        listItems[i].txIndex.SetText(ToText(types[i].index) + ".");
        listItems[i].txName.SetText(types[i].GetName());
    }
    SetActive(true);
}
