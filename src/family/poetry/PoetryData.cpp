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

PoetryQuestion PoetryQuestion::Draw(int grade) {
    std::vector<const PoetryData*> poems;
    for (const PoetryData& poem : PoetryDataDBModel::Instance().GetList()) {
        if (poem.grade == grade) poems.push_back(&poem);
    }
    PoetryQuestion question;
    question.answerType = DrawBlank();
    question.poem = Random::Pick(poems);

    std::erase_if(poems, [&](const PoetryData* p) { return p == question.poem || p->type != question.poem->type; });
    Random::Shuffle(poems);
    poems.resize(std::min(poems.size(), kOptions - 1));
    question.rightOption = Random::Index(poems.size() + 1);
    poems.insert(poems.begin() + static_cast<std::ptrdiff_t>(question.rightOption), question.poem);
    for (const PoetryData* poem : poems) question.options.push_back(poem->GetText(question.answerType));
    return question;
}
