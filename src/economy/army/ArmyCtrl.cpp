/*
 * Rebuilds the rival areas from the enemy table for a new life, passes each year on to them, and
 * answers for all of them whether a battle is under way.
 */
#include "economy/army/ArmyCtrl.h"

#include <algorithm>

#include "foundation/sound/SoundCtrl.h"

void ArmyCtrl::Init() {
    listAllFightRecord.clear();
    listAreas.Clear();
    for (const EnemyData& row : EnemyDataDBModel::Instance().GetList()) listAreas.Add(*this, row);
    armyRecordShow.Init();
}

void ArmyCtrl::NextYear() {
    // Conquered areas are called too; they ignore the year.
    for (ArmyArea* area : listAreas.Rows()) area->NextYear();
}

bool ArmyCtrl::CheckBattling() const {
    const std::vector<ArmyArea*> areas = listAreas.Rows();
    return std::any_of(areas.begin(), areas.end(),
                       [](const ArmyArea* area) { return area->state == ArmyAreaState::Fighting; });
}

void ArmyCtrl::ClickHome() {
    SoundCtrl::Play(SoundType::Click);
    armyRecordShow.ShowTab();
}
