#include "platform/window/Markup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The word joiner, which keeps the characters on either side on one line.
#define J "\u2060"

TEST(Markup, KeepsSumsAndShortColouredPhrasesOnOneLine) {
    const struct {
        std::string text;
        std::string styled;
    } cases[] = {
        // A sum, and the unit that follows its colour.
        {"花<color=#B5402FFF>一亿</color>两本钱", R"(花<font color="#FFB5402F">一)" J R"(亿</font>)" J "两本钱"},
        {"盈亏 <color=#B5402FFF>-6,087.6万两</color>。", R"(盈亏&nbsp;<font color="#FFB5402F">-)" J "6" J "," J "0" J
                                                         "8" J "7" J "." J "6" J "万" J "两</font>" J "。"},
        {"<color=#3F7A62FF>港口 ×3</color>", R"(<font color="#FF3F7A62">港)" J "口&nbsp;×" J "3</font>"},
        // A figure stays with the Chinese beside it; Latin words and line breaks are left as they were.
        {"只能收回 50%。", "只能收回&nbsp;50%。"},
        {"Lv 5\n<color=#3F7A62FF>一半</color>", R"(Lv 5<br><font color="#FF3F7A62">一)" J "半</font>"},
        // A long phrase wraps like any text.
        {"<color=#B5402FFF>所有伴侣都会带着孩子离去</color>。",
         R"(<font color="#FFB5402F">所有伴侣都会带着孩子离去</font>。)"},
    };
    for (const auto& [text, styled] : cases) EXPECT_EQ(platform::ToStyledText(text).toStdString(), styled) << text;
}

#undef J

}  // namespace
