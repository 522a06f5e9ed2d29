#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/tables/AbstractDBModel.h"

// The part of a poem that a question leaves blank.
enum class AnswerType { TextOne, TextTow, Topic };

// A titled couplet. Its words are text keys.
struct PoetryData : AbstractEntity {
    std::string GetText(AnswerType part) const;

    std::array<std::string, 3> parts;  // by AnswerType
    int type = 0;                      // wrong options come from poems of the same grade and type
    int grade = 0;
};

class PoetryDataDBModel : public AbstractDBModel<PoetryDataDBModel, PoetryData> {
public:
    static constexpr auto FileName = "Poetry/PoetryData.data";
    static PoetryData MakeEntity(const GameDataTableParser& row);
};

// A poem with a part missing, and what the player may put there.
struct PoetryQuestion {
    static constexpr std::size_t kOptions = 4;
    static PoetryQuestion Draw(int grade);

    const PoetryData* poem = nullptr;
    AnswerType answerType = AnswerType::TextOne;
    std::vector<std::string> options;
    std::size_t rightOption = 0;
};

// A grade of the contest.
struct PoetryValue : AbstractEntity {
    std::string name;
    double award = 0;
    double cost = 0;
};

class PoetryValueDBModel : public AbstractDBModel<PoetryValueDBModel, PoetryValue> {
public:
    static constexpr auto FileName = "Poetry/PoetryValue.data";
    static PoetryValue MakeEntity(const GameDataTableParser& row) {
        return {.name = row.Text("name"), .award = row.Double("award"), .cost = row.Double("cost")};
    }
};
