#pragma once

#include "engine/Ui.h"
#include "family/poetry/PoetryData.h"

class PoetryHint;

// One grade of the contest: closed until the player is rich enough, then open until he has won it.
class PoetryBtn : public ui::Panel {
public:
    // Grades count from 0, as do the asset levels that open them.
    PoetryBtn(ui::Node* parent, std::string name, int challengeGrade, PoetryHint& hint);

    const PoetryValue& GetValue() const;
    std::string GetGradeNumOfChinese() const;
    // The grade of the poems that it asks about.
    int GetQuestionGrade() const;

    void SetCanChallenge();
    void CallBackOfCorrectAnswer();

    const int m_ChallengeGrade;
    bool isCanChallenge = false;
    bool isFinishied = false;

private:
    void BtnOnClick();

    PoetryHint& hint;
    ui::Button btn{this, "btn", [this] { BtnOnClick(); }};
    ui::Text txName{this, "txName"};
    ui::Text textShowAward{this, "textShowAward"};
    ui::Image imgShowState{this, "imgShowState"};
    ui::Node objLocked{this, "objLocked"};
    ui::Node objWon{this, "objWon", ui::hidden};
};
