#pragma once

#include "foundation/widgets/CloseButton.h"
#include "ranked/grade/GradeDisplay.h"
#include "ranked/season/QualifyingReward.h"

// The main menu's way into ranked play: it shows the season and the grade, and notices a new season.
class QualifyEnter : public ui::Dialog {
public:
    using Dialog::Dialog;

    void UpdateGradeMsg();
    void UpdateUI_SeasonIcon();
    void CheckShowWangzheMedal();

private:
    void OnShown() override;
    void StartQualifyMode();

    ui::Image imgSeasonLogo{this, "imgSeasonLogo"};
    ui::Image imgSeasonDecor{this, "imgSeasonDecor"};
    ui::Text txSeason{this, "txSeason"};
    ui::Image imgMedal{this, "imgMedal", ui::hidden};
    GradeBadge grade{this, "grade"};
    GradeProgress progress{this, "progress"};
    ui::Button btnStart{this, "btnStart", [this] { StartQualifyMode(); }};
    CloseButton btnClose{this};
    QualifyingReward qualifyingReward{this, "seasonChange"};
};
