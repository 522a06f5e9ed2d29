/*
 * Draws a question for the entered grade, shows the poem with one part blanked and gives each
 * option a button that knows whether it is right. SetReadyCchallenge stores the grade that Answer
 * and ShowAward read later, so it must run before either. A wrong answer ends in a hint; a right
 * one pays the award and informs the grade, the season drama and one spouse.
 */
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

namespace {

constexpr std::string_view kTitleOpens = "《";
constexpr std::string_view kTitleCloses = "》";
constexpr std::string_view kLineMarks[] = {"，", "。", "！", "？", "；", "、"};

// The mark that ends a line, which the blank keeps in its place; a comma when the words end in none.
std::string EndMark(std::string_view line) {
    for (const std::string_view mark : kLineMarks) {
        if (line.ends_with(mark)) return std::string(mark);
    }
    return "，";
}

// An option holds only the words: the blank already shows the title's brackets, or the mark that ends the line.
std::string Words(AnswerType part, std::string_view text) {
    if (part == AnswerType::Topic) {
        if (text.starts_with(kTitleOpens) && text.ends_with(kTitleCloses)) {
            // Sizes count bytes, not characters. Each bracket takes three bytes in UTF-8, so a
            // bracketed title loses six.
            text = text.substr(kTitleOpens.size(), text.size() - kTitleOpens.size() - kTitleCloses.size());
        }
    } else if (const std::string mark = EndMark(text); text.ends_with(mark)) {
        // EndMark answers with a comma even for words that end in no mark, so the test above keeps
        // this from cutting into the last word.
        text.remove_suffix(mark.size());
    }
    return std::string(text);
}

}  // namespace

void PoetrySelectTap::SetReadyCchallenge(PoetryBtn& entered) {
    grade = &entered;
    const PoetryQuestion question = PoetryQuestion::Draw(grade->GetQuestionGrade());
    // The mark comes from the right option, so the blank ends as the missing line does. When the
    // title is missing, both lines show their own text and the mark goes unused.
    const std::string lineMark = EndMark(question.options.at(question.rightOption));
    const auto write = [&](AnswerType part, ui::Text& text, ui::Node& marker, const std::string& blank) {
        // The marker is switched first because the next line reads its state to choose between the
        // blank and the poem's words.
        marker.SetActive(part == question.answerType);
        text.SetText(marker.IsActive() ? blank : question.poem->GetText(part));
    };
    write(AnswerType::Topic, textTopic, blankTopic, "《          》");
    write(AnswerType::TextOne, textOne, blankOne, lineMark);
    write(AnswerType::TextTow, textTow, blankTow, lineMark);

    options.Resize(question.options.size());
    for (std::size_t i = 0; i < options.Size(); ++i) {
        options[i].btn.SetText(Words(question.answerType, question.options[i]));
        // The handler keeps the outcome by value, since the question and the index no longer exist
        // when the player taps.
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
