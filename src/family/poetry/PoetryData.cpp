#include "family/poetry/PoetryData.h"

#include "engine/Random.h"
#include "foundation/util/Util.h"

namespace {
AnswerType DrawBlank() {
    const float draw = Random::Range(0.0F, 3.0F);
    if (draw <= 1) return AnswerType::TextOne;
    return draw >= 2 ? AnswerType::TextTow : AnswerType::Topic;
}
}  // namespace

std::string PoetryData::GetText(AnswerType part) const {
    return Util::ToLanguageText(parts.at(static_cast<std::size_t>(part)));
}

PoetryData PoetryDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.parts = {row.Text("selectionOne"), row.Text("selectionTow"), row.Text("poetryTopic")},
            .type = row.Int("type"),
            .grade = row.Int("grade")};
}

// Every option is filled. Wrong ones are drawn from the poems of the same grade and kind without repeating, until too
// few poems make them come round again; none shows the right words.
PoetryQuestion PoetryQuestion::Draw(int grade) {
    std::vector<const PoetryData*> poems;
    for (const PoetryData& poem : PoetryDataDBModel::Instance().GetList()) {
        if (poem.grade == grade) poems.push_back(&poem);
    }
    PoetryQuestion question;
    question.answerType = DrawBlank();
    question.poem = Random::Pick(poems);
    const std::string right = question.poem->GetText(question.answerType);

    std::vector<std::string> wrong;
    for (const PoetryData* poem : poems) {
        std::string text = poem->GetText(question.answerType);
        if (poem->type == question.poem->type && text != right) wrong.push_back(std::move(text));
    }
    std::vector<std::string> disturbList;
    for (std::size_t option = 0; option < kOptions && !wrong.empty(); ++option) {
        if (disturbList.empty()) disturbList = wrong;
        const auto drawn = disturbList.begin() + static_cast<std::ptrdiff_t>(Random::Index(disturbList.size()));
        question.options.push_back(std::move(*drawn));
        disturbList.erase(drawn);
    }
    if (question.options.empty()) question.options.emplace_back();  // nothing to mislead with: the right words alone
    question.rightOption = Random::Index(question.options.size());
    question.options[question.rightOption] = right;
    return question;
}
