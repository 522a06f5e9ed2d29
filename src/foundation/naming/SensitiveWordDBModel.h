#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/AbstractDBModel.h"

// A row of the banned-word table.
struct SensitiveWord : AbstractEntity {
    std::string word;  // one or more, separated by commas
};

// The words that may not be a player's name.
class SensitiveWordDBModel : public AbstractDBModel<SensitiveWordDBModel, SensitiveWord> {
public:
    static constexpr auto FileName = "SensitiveWord.data";
    static SensitiveWord MakeEntity(const GameDataTableParser& row) { return {.word = row.Text("word")}; }

    void Init();
    // Without the spaces and ampersands by which a word might be disguised.
    static std::string Clean(std::string_view text);

    std::vector<std::set<std::string>> list;  // a set for each row
};
