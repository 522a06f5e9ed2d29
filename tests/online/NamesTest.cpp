#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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
        {"沈\u3000万三", "沈\u3000万三"},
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
        {"e\u0301", "e\u0301"},
        {"\u0301bob", "\u0301bob"},
        {"\xFF"
         "bob\xC3",
         "\uFFFDbob\uFFFD"},
        {clefs + "𝄞", clefs},
        // Only what is kept counts towards the cut, and white space at its end goes after it.
        {Repeated("\u3164", 40) + "  " + clefs + "𝄞", clefs},
        {"a" + Repeated(" ", 31) + "b", "a"},
    };
    for (const auto& [given, kept] : names) EXPECT_EQ(OnlineNames::Clean(given), kept) << given;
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
