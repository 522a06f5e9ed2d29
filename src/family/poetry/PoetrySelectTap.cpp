#include "family/poetry/PoetrySelectTap.h"

#include "family/dating/DateCtrl.h"
#include "family/poetry/PoetryBtn.h"
#include "foundation/player/Player.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"
#include "seasons/scenarios/DramaSeason_S1.h"

void PoetrySelectTap::SetReadyCchallenge(PoetryBtn& entered) {
    grade = &entered;
    const PoetryQuestion question = PoetryQuestion::Draw(grade->GetQuestionGrade());
    const auto write = [&](AnswerType part, ui::Text& text, ui::Node& marker, const char* blank) {
        marker.SetActive(part == question.answerType);
        text.SetText(marker.IsActive() ? blank : question.poem->GetText(part));
    };
    write(AnswerType::Topic, textTopic, blankTopic, "《          》");
    write(AnswerType::TextOne, textOne, blankOne, "，");
    write(AnswerType::TextTow, textTow, blankTow, "，");

    options.Resize(question.options.size());
    for (std::size_t i = 0; i < options.Size(); ++i) {
        options[i].btn.SetText(question.options[i]);
        options[i].btn.SetHandler([this, right = i == question.rightOption] { Answer(right); });
    }
    SetActive(true);
}

void PoetrySelectTap::Answer(bool right) {
    hasPlay = true;
    SetActive(false);
    StatsSDKInit::SendEvent("Poetry", right ? "correct" : "error");
    Track::LifeEvent("Poetry", {{"result", right}});
    if (!right) {
        return GameHintCtrl::instance->ShowOnce(
            Util::ToLanguageText("tx_Code_PoetryAnswerError", grade->GetGradeNumOfChinese()));
    }
    ShowAward();
    DramaSeason_S1::ActSkill(DramaSeason_S1_Task::task1008);
    if (const DateCtrl::Fere& poet = DateCtrl::instance->ferePs_2007) poet->CheckAppearCondition();
}

void PoetrySelectTap::ShowAward() {
    Player::Instance().money += grade->GetValue().award;
    grade->CallBackOfCorrectAnswer();
    prize.Show(NumConverFunTool::UnitConverMOB(grade->GetValue().award));
}
