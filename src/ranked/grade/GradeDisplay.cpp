#include "ranked/grade/GradeDisplay.h"

#include "engine/Numbers.h"
#include "foundation/util/Util.h"
#include "ranked/grade/LevelTables.h"

void GradeBadge::Show(const QualifyingSmallLevel& level) {
    iconBigLv.SetSprite(Util::ToLanguageImg(level.fatherLevel->iconName));
    iconSmallLv.SetSprite(Util::ToLanguageImg(level.iconName));
    txLv.SetText(Util::ToLanguageText(level.name));
}

void GradeProgress::Show(const QualifyingSmallLevel& level, double pointsAboveDoor) {
    const int points = RoundToInt(pointsAboveDoor);
    bar.SetActive(!level.IsTop());
    txTopPoints.SetActive(level.IsTop());
    if (level.IsTop()) {
        txTopPoints.SetText(Format("{0} {1}", Util::ToLanguageText(level.fatherLevel->name), points));
    } else {
        bar.SetRange(0, level.upgradeIntegral);
        bar.SetValue(pointsAboveDoor);
        txValue.SetText(Format("{0}/{1}", points, level.upgradeIntegral));
    }
}
