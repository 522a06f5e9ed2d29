/*
 * Draws one grade of the contest and takes it from closed to open to won. A click hands this
 * button itself to the hint, which can then ask it for its prize and question grade. The state is
 * kept in two flags that change only from false to true here.
 */
#include "family/poetry/PoetryBtn.h"

#include "family/poetry/PoetryHint.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/AssetLevel.h"

namespace {
constexpr int kFirstRow = 1001;  // of both tables
}

PoetryBtn::PoetryBtn(ui::Node* parent, std::string name, int challengeGrade, PoetryHint& hint)
    : Panel(parent, std::move(name)), m_ChallengeGrade(challengeGrade), hint(hint) {
    txName.SetText(Util::ToLanguageText(GetValue().name));
    textShowAward.SetText(Util::ToLanguageText("tx_Code_PoetryAwardText") +
                          NumConverFunTool::UnitConverMOB(GetValue().award));
    imgShowState.SetSprite(AssetLevelPicture(challengeGrade));
    imgShowState.SetGrey(true);
}

const PoetryValue& PoetryBtn::GetValue() const {
    // Grade 0 reads row 1001 and grade 2 row 1003, so the rows must follow one another without
    // gaps.
    return *PoetryValueDBModel::Instance().Get(kFirstRow + m_ChallengeGrade);
}

std::string PoetryBtn::GetGradeNumOfChinese() const {
    return Util::ToLanguageList("tx_poetry_numerals").at(static_cast<std::size_t>(m_ChallengeGrade));
}

int PoetryBtn::GetQuestionGrade() const {
    return PoetryDataDBModel::Instance().Get(kFirstRow + m_ChallengeGrade)->grade;
}

void PoetryBtn::SetCanChallenge() {
    isCanChallenge = true;
    imgShowState.SetGrey(false);
    objLocked.SetActive(false);
}

void PoetryBtn::CallBackOfCorrectAnswer() {
    isFinishied = true;
    // A won grade takes no more clicks, so its prize cannot be won again.
    btn.SetInteractable(false);
    textShowAward.SetActive(false);
    objWon.SetActive(true);
}

void PoetryBtn::BtnOnClick() {
    SoundCtrl::Play(SoundType::Click);
    hint.InitShowPoetryHint(*this);
}
