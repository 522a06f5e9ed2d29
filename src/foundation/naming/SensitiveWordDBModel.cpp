/*
 * Splits each row's cell into a set of words, cleaned by the same `Clean` as the names, so that
 * both sides compare in one form.
 */
#include "foundation/naming/SensitiveWordDBModel.h"

#include "engine/Utf8.h"

void SensitiveWordDBModel::Init() {
    // Later calls return here, so no row is added twice.
    if (std::exchange(tag_init, true)) return;
    for (const SensitiveWord& row : GetList()) {
        std::set<std::string>& words = list.emplace_back();
        const std::string cell = utf8::Replace(utf8::Replace(row.word, "、", "，"), ",", "，");
        for (const std::string& piece : utf8::Split(cell, "，")) words.insert(Clean(piece));
    }
}

std::string SensitiveWordDBModel::Clean(std::string_view text) {
    return utf8::Trim(utf8::Replace(utf8::Replace(text, "&", ""), " ", ""));
}
