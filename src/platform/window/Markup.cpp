#include "platform/window/Markup.h"

#include <QRegularExpression>
#include <vector>

namespace platform {
namespace {

// Keeps the characters on either side of it on one line, and shows nothing.
constexpr char16_t kWordJoiner = u'\u2060';
// A coloured phrase of up to this many characters is kept on one line; a longer one may wrap like any text, unless it
// is a sum.
constexpr int kShortPhrase = 8;

// A piece of styled text that wrapping treats as one: a tag, an entity, or a character.
struct Piece {
    enum Kind { Tag, Space, Visible };

    QStringView text;
    Kind kind;
    bool wide = false;  // a Chinese character or mark, beside which lines may break anywhere
    int run = -1;       // the coloured run that it is in
};

std::vector<Piece> Split(const QString& styled) {
    std::vector<Piece> pieces;
    int depth = 0;
    int runs = 0;
    for (qsizetype at = 0; at < styled.size();) {
        const QChar first = styled[at];
        qsizetype length = 1;
        if (first == u'<' || first == u'&') {
            const qsizetype end = styled.indexOf(first == u'<' ? u'>' : u';', at);
            if (end > at) length = end - at + 1;
        } else if (first.isHighSurrogate() && at + 1 < styled.size()) {
            length = 2;
        }
        const QStringView text = QStringView(styled).mid(at, length);
        at += length;

        if (first == u'<') {
            if (text.startsWith(u"<font")) {
                if (depth++ == 0) ++runs;
            } else if (text == u"</font>") {
                depth = std::max(0, depth - 1);
            }
            pieces.push_back({text, Piece::Tag});
            continue;
        }
        const bool space = text == u" " || text == u"&nbsp;" || text == u"&#12288;";
        const bool wide = text == u"&#12288;" || (first != u'&' && first.unicode() > 0x7F);
        pieces.push_back({text, space ? Piece::Space : Piece::Visible, wide, depth > 0 ? runs - 1 : -1});
    }
    return pieces;
}

// Whether a run is a sum (it holds a figure) or a short phrase.
std::vector<bool> Unbroken(const std::vector<Piece>& pieces) {
    std::vector<int> length;
    std::vector<bool> sum;
    for (const Piece& piece : pieces) {
        if (piece.run < 0) continue;
        if (static_cast<std::size_t>(piece.run) >= length.size()) {
            length.resize(piece.run + 1, 0);
            sum.resize(piece.run + 1, false);
        }
        ++length[piece.run];
        if (piece.text.size() == 1 && piece.text[0].isDigit()) sum[piece.run] = true;
    }
    std::vector<bool> unbroken(length.size());
    for (std::size_t run = 0; run < length.size(); ++run) unbroken[run] = sum[run] || length[run] <= kShortPhrase;
    return unbroken;
}

// The visible or space piece next to `at` in the direction `step`, past tags other than a line break; null if none.
const Piece* Neighbour(const std::vector<Piece>& pieces, std::size_t at, int step) {
    for (auto next = static_cast<std::ptrdiff_t>(at) + step;
         next >= 0 && next < static_cast<std::ptrdiff_t>(pieces.size()); next += step) {
        const Piece& piece = pieces[static_cast<std::size_t>(next)];
        if (piece.kind != Piece::Tag) return &piece;
        if (piece.text == u"<br>") return nullptr;
    }
    return nullptr;
}

// A coloured sum or short phrase stays on one line with the character after it, as "一亿" with its "两"; so does a
// figure with the Chinese word beside it, as "收回 50%".
QString KeepTogether(const QString& styled) {
    const std::vector<Piece> pieces = Split(styled);
    const std::vector<bool> unbroken = Unbroken(pieces);
    const auto keptRun = [&](const Piece& piece) { return piece.run >= 0 && unbroken[piece.run]; };

    QString kept;
    kept.reserve(styled.size() * 2);
    const Piece* previous = nullptr;  // the last visible piece, unless a space or a line break came after it
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const Piece& piece = pieces[at];
        if (piece.kind == Piece::Tag) {
            if (piece.text == u"<br>") previous = nullptr;
            kept += piece.text;
            continue;
        }
        if (piece.kind == Piece::Space) {
            const Piece* before = Neighbour(pieces, at, -1);
            const Piece* after = Neighbour(pieces, at, 1);
            const bool between = before && after && before->kind == Piece::Visible && after->kind == Piece::Visible;
            const bool joins = piece.text == u" " && (keptRun(piece) || (between && (before->wide || after->wide)));
            kept += joins ? QStringView(u"&nbsp;") : piece.text;
            previous = nullptr;
            continue;
        }
        if (previous && keptRun(*previous)) kept += kWordJoiner;
        kept += piece.text;
        previous = &piece;
    }
    return kept;
}

}  // namespace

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
    styled.replace(narrowComma, "，").replace("\n", "<br>").replace("  ", "&nbsp; ").replace(u'\u3000', "&#12288;");
    return KeepTogether(styled);
}

}  // namespace platform
