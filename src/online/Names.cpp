#include "online/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Utf8.h"

namespace OnlineNames {
namespace {

// The longest run of characters as they come that canonical composition may fold into one (a Greek letter with its
// breathing, accent and iota), so that a run four times as long as a cut is sure to pass it once composed.
constexpr std::size_t kMostFoldedIntoOne = 4;
constexpr std::size_t LongestRun(std::size_t characters) {
    return kMostFoldedIntoOne * (characters + 1);
}

const icu::Normalizer2& Composition() {
    static const icu::Normalizer2* const composition = [] {
        UErrorCode error = U_ZERO_ERROR;
        const icu::Normalizer2* instance = icu::Normalizer2::getNFCInstance(error);
        if (U_FAILURE(error)) throw std::runtime_error(std::string("no canonical composition: ") + u_errorName(error));
        return instance;
    }();
    return *composition;
}

bool BreaksTheLine(char32_t c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Drawn as nothing: what Unicode says to ignore where it cannot be shown (joiners, zero-width spaces, soft hyphens,
// the marks that embed, override or isolate a direction, variation selectors, the Hangul fillers, the tags), its other
// format characters, and two symbols that draw nothing, the blank braille pattern and the music's null notehead. A
// name with one in it would look like another's.
bool IsNotDrawn(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           u_charType(static_cast<UChar32>(c)) == U_FORMAT_CHAR || c == 0x2800 || c == 0x1D159;
}

std::uint32_t Category(char32_t c) {
    return U_GET_GC_MASK(static_cast<UChar32>(c));
}

// Any mark, spacing or not: it belongs to the character before it.
bool IsMark(char32_t c) {
    return (Category(c) & U_GC_M_MASK) != 0;
}

// A space, or a mark that sits on the character before it without taking room of its own: alone, or on a space, they
// are no name.
bool IsBlank(char32_t c) {
    return c == ' ' || (Category(c) & (U_GC_MN_MASK | U_GC_ME_MASK)) != 0;
}

constexpr char32_t kGone = 0xFFFFFFFF;

// Which characters a name keeps, one after another: each as it is kept, or kGone.
class Keeping {
public:
    char32_t Kept(char32_t c) {
        if (BreaksTheLine(c) || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR) c = ' ';
        if (u_charType(static_cast<UChar32>(c)) == U_CONTROL_CHAR || IsNotDrawn(c)) return kGone;
        if (c == ' ' && afterSpace_) return kGone;
        afterSpace_ = c == ' ';
        return c;
    }

private:
    bool afterSpace_ = true;  // so that spaces before the name go, and a run of them is one
};

// What is kept so far, composed, and the run after it that composition may still fold together, as it came.
class Composing {
public:
    void Add(char32_t c) {
        run_.append(static_cast<UChar32>(c));
        ++runLength_;
    }
    // Whether the run may take no more.
    bool Full(std::size_t characters) const { return runLength_ == LongestRun(characters); }
    // What has been added up to now, composed.
    const icu::UnicodeString& Composed() {
        if (runLength_ == 0) return composed_;
        UErrorCode error = U_ZERO_ERROR;
        Composition().normalizeSecondAndAppend(composed_, run_, error);
        if (U_FAILURE(error)) throw std::runtime_error(std::string("composition failed: ") + u_errorName(error));
        run_.remove();
        runLength_ = 0;
        return composed_;
    }
    std::size_t Characters() { return static_cast<std::size_t>(Composed().countChar32()); }

private:
    icu::UnicodeString composed_;
    icu::UnicodeString run_;
    std::size_t runLength_ = 0;
};

}  // namespace

std::string Clean(std::string_view text) {
    const icu::Normalizer2& composition = Composition();
    Composing composing;

    Keeping keeping;
    while (!text.empty()) {
        const char32_t c = keeping.Kept(utf8::TakeCodePoint(text));
        if (c == kGone) continue;
        // The character that passes the cut is there: nothing after it is kept.
        if (composition.hasBoundaryBefore(static_cast<UChar32>(c)) && composing.Characters() > kMaxCharacters) break;
        // A letter with more marks than a name holds: none of it is kept, nor anything after it.
        if (composing.Full(kMaxCharacters)) break;
        composing.Add(c);
    }

    const icu::UnicodeString& composed = composing.Composed();
    std::u32string kept(static_cast<std::size_t>(composed.countChar32()), U'\0');
    UErrorCode error = U_ZERO_ERROR;
    composed.toUTF32(reinterpret_cast<UChar32*>(kept.data()), static_cast<int32_t>(kept.size()), error);
    // Cut after the last whole character, a letter with its marks, that fits.
    std::size_t end = 0;
    for (std::size_t next = 0; next < kept.size() && end == next;) {
        for (++next; next < kept.size() && IsMark(kept[next]);) ++next;
        if (next <= kMaxCharacters) end = next;
    }
    kept.resize(end);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    if (std::ranges::all_of(kept, IsBlank)) return {};
    std::string name;
    for (const char32_t c : kept) name += utf8::Encode(c);
    return name;
}

std::string Fit(std::string_view text, std::size_t characters) {
    const icu::Normalizer2& composition = Composition();
    Composing composing;
    std::size_t fits = 0;
    Keeping keeping;
    for (std::string_view rest = text;;) {
        const std::size_t here = text.size() - rest.size();
        const bool end = rest.empty();
        const char32_t c = end ? U'\0' : keeping.Kept(utf8::TakeCodePoint(rest));
        if (c == kGone) continue;
        // Where a letter begins, all before it is whole letters with their marks.
        if (end || (composition.hasBoundaryBefore(static_cast<UChar32>(c)) && !IsMark(c))) {
            if (composing.Characters() > characters) break;
            fits = here;
        }
        if (end || composing.Full(characters)) break;
        composing.Add(c);
    }
    return std::string(text.substr(0, fits));
}

}  // namespace OnlineNames
