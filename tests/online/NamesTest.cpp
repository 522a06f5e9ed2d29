#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Utf8.h"
#include "online/Names.h"

namespace {

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

}  // namespace

TEST(Names, KeepOnlyWhatIsDrawnOnOneLineTrimmedAndCut) {
    const std::string clefs = Repeated("𝄞", 32);
    const std::pair<std::string, std::string> names[] = {
        {"沈万三", "沈万三"},
        {"\u00A0bob\u00A0", "bob"},
        {"\u3000沈万三\u3000", "沈万三"},
        {"\u2003\u202F\u205F\u1680ann\u200A", "ann"},
        {"沈\u3000万三", "沈 万三"},
        {"\u3164", ""},
        {"\u2800", ""},
        {"\u0301", ""},
        {" \u0301\u20DD ", ""},
        {"\u3164bob", "bob"},
        {"b\u2800o\uFFA0b\u115F\u1160", "bob"},
        {"\u3164\u200B \u0301", ""},
        {"沈\n万三", "沈 万三"},
        {"a\u2028b\u0085c\td", "a b c d"},
        {"\u202Eevil\u200F\u2066", "evil"},
        {" \t ann\x01\x7f\u0090\r\n", "ann"},
        {"zw\u200Bsp\u00AD\uFEFF", "zwsp"},
        {"e\u0301", "\u00E9"},
        {"\u0301bob", "\u0301bob"},
        {"\xFF"
         "bob\xC3",
         "\uFFFDbob\uFFFD"},
        {clefs + "𝄞", clefs},
        // Only what is kept counts towards the cut, and white space at its end goes after it.
        {Repeated("\u3164", 40) + "  " + clefs + "𝄞", clefs},
        {"a" + Repeated(" ", 31) + "b", "a b"},
        {Repeated("a", 31) + " \u00A0\u3000b", Repeated("a", 31)},
    };
    for (const auto& [given, kept] : names) {
        EXPECT_EQ(OnlineNames::Clean(given), kept) << given;
        EXPECT_EQ(OnlineNames::Clean(kept), kept) << given;
    }
}

// The same player types his name on another device, another way: it is the one name.
TEST(Names, EveryWayOfWritingANameIsOneText) {
    const std::vector<std::vector<std::string>> alike = {
        {"Jos\u00E9", "Jose\u0301", "Jos\u200Be\u0301"},
        {"\u212Aate", "Kate"},
        {"\u212Bsa", "\u00C5sa", "A\u030Asa"},
        {"\u2126mega", "\u03A9mega"},
        {"\u1EAD", "a\u0323\u0302", "a\u0302\u0323", "\u00E2\u0323", "\u1EA1\u0302"},
        {"\uD55C\uAD6D", "\u1112\u1161\u11AB\u1100\u116E\u11A8", "\uD558\u11AB\uAD6D"},
        {"沈 万三", "沈\u00A0万三", "沈\u3000万三", "沈\u2003万三", "沈\u202F万三", "沈  万三", "沈 \u00A0 \u3000万三",
         "沈\u200B \u200B 万三", "沈\n\t万三"},
    };
    for (const auto& ways : alike) {
        const std::string name = OnlineNames::Clean(ways[0]);
        for (const std::string& way : ways) EXPECT_EQ(OnlineNames::Clean(way), name) << way;
    }
    EXPECT_EQ(OnlineNames::Clean("Jose\u0301"), "Jos\u00E9");
    EXPECT_EQ(OnlineNames::Clean("\u212Aate"), "Kate");
    EXPECT_EQ(OnlineNames::Clean("\u1112\u1161\u11AB"), "\uD55C");
    EXPECT_EQ(OnlineNames::Clean("沈\u3000\u3000万三"), "沈 万三");
}

// A character is a letter with its marks, composed: the cut never leaves a letter without its marks or a mark without
// its letter, and letters written apart count as the one that they compose.
TEST(Names, TheCutKeepsALetterWithItsMarks) {
    const std::string a31 = Repeated("a", 31);
    const std::pair<std::string, std::string> names[] = {
        {a31 + "e\u0301x", a31 + "\u00E9"},
        {a31 + "q\u0301", a31},
        {a31 + "q\u0301\u0323", a31},
        {Repeated("a", 29) + "q\u0301\u0323", Repeated("a", 29) + "q\u0323\u0301"},
        {a31 + "\u0915\u093F", a31},
        {Repeated("\u1112\u1161\u11AB", 33), Repeated("\uD55C", 32)},
        {Repeated("\u212A", 40), Repeated("K", 32)},
        // A letter with more marks than a name holds is none of it, nor is what comes after it.
        {"bob" + Repeated("\u0301", 40) + "ann", "bo"},
        {"bob x" + Repeated("\u0301", 200) + "ann", "bob"},
        {"bob " + Repeated("\u0301", 1000), "bob"},
    };
    for (const auto& [given, kept] : names) {
        EXPECT_EQ(OnlineNames::Clean(given), kept) << given;
        EXPECT_EQ(OnlineNames::Clean(kept), kept) << given;
    }
}

// Whatever their kind, they go wherever they are: a name with one of them reads as the name without it.
TEST(Names, DropEveryCharacterThatIsDrawnAsNothing) {
    const char* invisible[] = {
        "\u00AD",     "\u034F",     "\u061C",     "\u115F",     "\u1160",     "\u17B4",     "\u180B",
        "\u180E",     "\u200B",     "\u200C",     "\u200D",     "\u200E",     "\u200F",     "\u202A",
        "\u202E",     "\u2060",     "\u2064",     "\u2066",     "\u2069",     "\u206F",     "\u2800",
        "\u3164",     "\uFE00",     "\uFE0F",     "\uFEFF",     "\uFFA0",     "\U0001BCA0", "\U0001D159",
        "\U0001D173", "\U000E0001", "\U000E0041", "\U000E0100", "\U000E01EF",
    };
    for (const std::string c : invisible) {
        SCOPED_TRACE(testing::Message() << std::hex << std::showbase
                                        << static_cast<std::uint32_t>(utf8::CodePoints(c)[0]));
        EXPECT_EQ(OnlineNames::Clean(c), "");
        EXPECT_EQ(OnlineNames::Clean(c + "bob"), "bob");
        EXPECT_EQ(OnlineNames::Clean("b" + c + "ob" + c), "bob");
        EXPECT_EQ(OnlineNames::Clean(c + " " + c + "\u0301"), "");
    }
}

// A field holds as many characters as Clean counts, and what it holds stays as it was typed.
TEST(Names, AFieldHoldsCharactersAsTheNameCountsThem) {
    const std::pair<std::string, std::string> typed[] = {
        {"Jose\u0301 Ferna\u0301ndez", "Jose\u0301 Ferna\u0301nd"},
        {"Jos\u00E9 Fern\u00E1ndez", "Jos\u00E9 Fern\u00E1nd"},
        {"\u212Aate  \u00A0", "\u212Aate  \u00A0"},
        {"ab  \u00A0\u200Bcd\u3000\u3000efghijklm", "ab  \u00A0\u200Bcd\u3000\u3000efghij"},
        {"abcdefghijkq\u0301", "abcdefghijk"},
        {Repeated("\u1112\u1161\u11AB", 13), Repeated("\u1112\u1161\u11AB", 12)},
        {Repeated("a", 100'000), Repeated("a", 12)},
        {"", ""},
    };
    for (const auto& [text, held] : typed) EXPECT_EQ(OnlineNames::Fit(text, 12), held) << text;
    EXPECT_EQ(OnlineNames::Clean(OnlineNames::Fit("Jose\u0301 Ferna\u0301ndez", 12)),
              OnlineNames::Clean(OnlineNames::Fit("Jos\u00E9 Fern\u00E1ndez", 12)));
}
