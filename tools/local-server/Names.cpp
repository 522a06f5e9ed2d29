#include "Names.h"

#include <QList>
#include <QString>

namespace server {
namespace {

bool BreaksTheLine(char32_t c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The marks that embed, override or isolate a direction, or stand as a letter of one.
bool TurnsTheDirection(char32_t c) {
    return c == 0x61C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string CleanName(std::string_view text) {
    // Bytes that are not UTF-8 become the replacement character here.
    const QList<uint> characters = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
    std::u32string kept;
    for (const uint c : characters) {
        if (BreaksTheLine(c)) {
            kept += U' ';
        } else if (!IsControl(c) && !TurnsTheDirection(c)) {
            kept += static_cast<char32_t>(c);
        }
    }
    const auto first = kept.find_first_not_of(U' ');
    if (first == std::u32string::npos) return {};
    kept = kept.substr(first, kMaxNameCharacters);
    kept.erase(kept.find_last_not_of(U' ') + 1);
    return QString::fromUcs4(kept.data(), static_cast<qsizetype>(kept.size())).toStdString();
}

}  // namespace server
