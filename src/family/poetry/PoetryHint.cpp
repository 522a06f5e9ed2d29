/*
 * Fills the dialog for the grade that was tapped and, when the player accepts, takes the fee and
 * passes the same grade to the question dialog. InitShowPoetryHint has to run first, because the
 * click handler reads the grade it stores.
 */
#include "family/poetry/PoetryHint.h"

#include "family/poetry/PoetryBtn.h"
#include "family/poetry/PoetrySelectTap.h"
#include "foundation/player/Player.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/AssetLevel.h"
#include "life/hints/GameHintCtrl.h"

void PoetryHint::InitShowPoetryHint(PoetryBtn& chosen) {
    grade = &chosen;
    Text_Show.SetText(Util::ToLanguageText(grade->GetValue().name));
    Text_Topic.SetText(Util::ToLanguageText("tx_ui_PoetryHintTow", grade->GetGradeNumOfChinese()));
    Text_Cost.SetText(Util::ToLanguageText("tx_Code_PoetryHintCost") +
                      NumConverFunTool::UnitConverMOB(grade->GetValue().cost));
    Img_NeedLevel.SetSprite(AssetLevelPicture(grade->m_ChallengeGrade));
    canChangllenge.SetActive(grade->isCanChallenge);
    notChangllenge.SetActive(!grade->isCanChallenge);
    SetActive(true);
}

void PoetryHint::OnClickBtn_Chanllenge() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    Player& player = Player::Instance();
    // A balance equal to the cost is enough. With less, nothing is deducted and no question opens.
    if (player.money < grade->GetValue().cost) {
        return GameHintCtrl::instance->ShowOnce(Util::ToLanguageText("tx_Code_PoetryNotEnoughMoney"));
    }
    player.money -= grade->GetValue().cost;
    // The fee is gone before the question is drawn, so no answer brings it back.
    question.SetReadyCchallenge(*grade);
}
