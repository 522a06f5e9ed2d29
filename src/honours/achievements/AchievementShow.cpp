/*
 * Builds the cells at the first showing and recolours them at every showing, so honours reached
 * since then gain their colour.
 */
#include "honours/achievements/AchievementShow.h"

#include "honours/achievements/AchievementData.h"

void AchievementShow::SetItem() {
    if (cells.Empty()) {
        for (const AchievementData& row : AchievementDataDBModel::Instance().GetList()) cells.Add().Init(row);
    }
    for (AchievementShowItem* cell : cells.Rows()) cell->UpdateColour();
}
