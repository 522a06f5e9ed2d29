#include "Names.h"

#include <QChar>
#include <QList>
#include <QString>
#include <algorithm>

namespace server {
namespace {

// Spaces, marks that only sit on another character, and the letters that are drawn as nothing.
bool IsBlank(char32_t c) {
    const auto category = QChar::category(c);
    return QChar::isSpace(c) || category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
           c == 0x115F || c == 0x1160 || c == 0x2800 || c == 0x3164 || c == 0xFFA0;
}

}  // namespace

std::string CleanName(std::string_view text) {
    // Bytes that are not UTF-8 become the replacement character here.
    const QList<uint> characters = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
    std::u32string kept;
    for (const uint c : characters) {
        if (OnlineNames::BreaksTheLine(c)) {
            kept += U' ';
        } else if (!OnlineNames::IsControl(c) && !OnlineNames::IsFormat(c)) {
            kept += static_cast<char32_t>(c);
        }
    }
    const auto first = kept.find_first_not_of(U' ');
    if (first == std::u32string::npos) return {};
    kept = kept.substr(first, kMaxNameCharacters);
    kept.erase(kept.find_last_not_of(U' ') + 1);
    if (std::all_of(kept.begin(), kept.end(), IsBlank)) return {};
    return QString::fromUcs4(kept.data(), static_cast<qsizetype>(kept.size())).toStdString();
}

}  // namespace server
