/*
 * Draws a level's badge and the points gained within it. Both read fatherLevel or the level's span
 * from the row they are given, so the badge and the top level's text need the links that
 * QualifyCtrl::RelateDifferentLv sets.
 */
#include "ranked/grade/GradeDisplay.h"

#include "engine/Numbers.h"
#include "foundation/util/Util.h"
#include "foundation/widgets/SetNumDynamically.h"
#include "ranked/grade/LevelTables.h"

namespace {

std::string TopPrefix(const QualifyingSmallLevel& level) {
    return Util::ToLanguageText(level.fatherLevel->name) + " ";
}

}  // namespace

void GradeBadge::Show(const QualifyingSmallLevel& level) {
    iconBigLv.SetSprite(Util::ToLanguageImg(level.fatherLevel->iconName));
    iconSmallLv.SetSprite(Util::ToLanguageImg(level.iconName));
    txLv.SetText(Util::ToLanguageText(level.name));
}

// The bar takes the exact value and the text a rounded one, so during a count the bar glides while
// the figure steps. The top level has no next door to fill towards, hence a plain figure in place
// of the bar.
void GradeProgress::Show(const QualifyingSmallLevel& level, double pointsAboveDoor) {
    const int points = RoundToInt(pointsAboveDoor);
    bar.SetActive(!level.IsTop());
    txTopPoints.SetActive(level.IsTop());
    if (level.IsTop()) {
        txTopPoints.SetText(TopPrefix(level) + ToText(points));
    } else {
        bar.SetRange(0, level.upgradeIntegral);
        bar.SetValue(pointsAboveDoor);
        txValue.SetText(Format("{0}/{1}", points, level.upgradeIntegral));
    }
}

// The level is taken by pointer and used after the routine has been suspended, so it must outlive
// the count, as a table row does. Both from and to are measured from the level's door.
Routine GradeProgress::Count(const QualifyingSmallLevel* level, int from, int to, float seconds) {
    Show(*level, from);
    if (level->IsTop()) {
        co_await SetNumDynamically::SetNumByAdding(to, seconds, &txTopPoints, TopPrefix(*level),
                                                   static_cast<float>(from));
    } else {
        // From 20 to 50, half way shows 35.
        co_await ui::Tween(seconds, ui::Ease::Linear,
                           [=, this](double done) { Show(*level, from + (to - from) * done); });
    }
}
