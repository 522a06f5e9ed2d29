#include "platform/window/Markup.h"

#include <QRegularExpression>

namespace platform {

QString ToStyledText(std::string_view text) {
    QString styled = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
    if (styled.contains(u"&lt;")) {
        static const QRegularExpression colour("&lt;color=#([0-9a-fA-F]{6})([0-9a-fA-F]{2}|)&gt;");
        static const QRegularExpression bold("&lt;(/?b)&gt;");
        styled.replace(colour, R"(<font color="#\2\1">)").replace("&lt;/color&gt;", "</font>").replace(bold, R"(<\1>)");
    }
    // Styled text would drop or merge these. The game's queues turn full-width commas into narrow ones, which are
    // put back between Chinese characters.
    static const QRegularExpression narrowComma(R"((?<=[^\x00-\x7F]),|,(?![0-9 ]))");
    return styled.replace(narrowComma, "，")
        .replace("\n", "<br>")
        .replace("  ", "&nbsp; ")
        .replace(u'\u3000', "&#12288;");
}

}  // namespace platform
