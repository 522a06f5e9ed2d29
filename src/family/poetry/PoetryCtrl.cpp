/*
 * Makes a button for each row of the prize table, opens the first grade and rewrites the money on
 * every update.
 */
#include "family/poetry/PoetryCtrl.h"

#include "foundation/player/Player.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/Util.h"
#include "life/game/AssetLevel.h"

void PoetryCtrl::Init() {
    const auto grades = std::ssize(PoetryValueDBModel::Instance().GetList());
    for (int grade = 0; grade < grades; ++grade) PoetryBtnList.Add(grade, m_PoetryHint);
    SetCanChallenge(1);
}

// The level counts from 1 while grades count from 0: level 3 opens grades 0 to 2 and shows picture
// 2.
void PoetryCtrl::SetCanChallenge(int FinishiLevel) {
    for (PoetryBtn* grade : PoetryBtnList.Rows()) {
        if (grade->m_ChallengeGrade < FinishiLevel) grade->SetCanChallenge();
    }
    img_LV.SetSprite(AssetLevelPicture(FinishiLevel - 1));
}

int PoetryCtrl::GetWonCount() const {
    return static_cast<int>(std::ranges::count_if(PoetryBtnList.Rows(), &PoetryBtn::isFinishied));
}

void PoetryCtrl::OnUpdate() {
    textMoney.SetText(Util::ToLanguageText("tx_code_MoneyTip", CommonTools::NumToChinese(Player::Instance().money)));
}
