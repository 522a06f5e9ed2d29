#pragma once

#include "ranked/grade/GradeDisplay.h"

struct RaceResult;

// Explains a race's change of points, and counts the grade from where it stood to where it stands.
class QualifyingSettlementLevelMsg : public ui::Dialog {
public:
    using Dialog::Dialog;
    void SetMsg(const RaceResult& result, bool promoted);

    Event<> closed;

private:
    Routine CountGrade(const QualifyingSmallLevel* formerSmallLv, int formerIntegral);
    Routine Count(const QualifyingSmallLevel* level, int from, int to, float seconds);
    Routine PlayBigLvUpAni(const QualifyingSmallLevel* formerSmallLv);
    void UpdateNewLvIcon();
    void Close();

    // The badge turns into the new one halfway through.
    ui::Animation LevelChange(std::string name, float seconds) {
        return {std::move(name), seconds, {{seconds / 2, [this] { UpdateNewLvIcon(); }}}};
    }

    ui::Text txTitle{this, "txTitle"};
    ui::Text txWord{this, "txWord"};
    GradeBadge grade{this, "grade"};
    GradeProgress progress{this, "progress"};
    ui::Animator ani{this,
                     "ani",
                     {LevelChange("QualifyLvChange_BigUp", 2.2F), LevelChange("QualifyLvChange_SmallUp", 1.2F),
                      LevelChange("QualifyLvChange_LvDown", 1.4F)}};
    ui::Button btnOK{this, "btnOK", ui::hidden, [this] { Close(); }};
};
