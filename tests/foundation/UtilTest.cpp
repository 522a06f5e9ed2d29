/*
 * Checks the small helpers one table at a time: money and number texts, clocks and dates, skill
 * parameters, Base64, nesting limits in JSON, drawn names and the counting number on a label. Most
 * cases sit at an edge, such as the last value before a new unit or one level beyond the depth
 * allowed. The JSON test needs no engine; the others run in its fixture.
 */
#include "foundation/util/Util.h"

#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/util/Base64.h"
#include "foundation/util/BoundedJson.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/MoneyFormat.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/TimeTool.h"
#include "foundation/widgets/SetNumDynamically.h"
#include "support/EngineTest.h"

namespace {
using Utilities = EngineTest;
using Cases = std::initializer_list<std::pair<double, const char*>>;

TEST_F(Utilities, LifeMoneyIsCutTowardsMinusInfinity) {
    // One decimal is cut, not rounded: 129,999 is 12.9999萬 and gives 12.9, and 99,999,999 stays
    // below 1億. For negatives the cut goes down, so -1.55萬 becomes -1.6.
    for (const auto& [number, text] : Cases{{9'999, "9,999"},
                                            {10'000, "1萬"},
                                            {129'999, "12.9萬"},
                                            {-15'500, "-1.6萬"},
                                            {99'999'999, "9,999.9萬"},
                                            {123'456'789, "1.2億"},
                                            {1e12, "10,000億"}}) {
        EXPECT_EQ(NumConverFunTool::UnitConverMOB(number), text);
    }
    EXPECT_EQ(NumConverFunTool::UnitConver(9'999'999, 1e7), "9999999");
    EXPECT_EQ(NumConverFunTool::UnitConver(5'000, 1'000), "5000") << "a unit without a word";

    // Whole numbers are split into groups of four digits. 零 marks a group that starts with zeros:
    // 1,190,008 is 119萬 and 0008, so 119萬零8, while 4200 in 864,200 fills its group and needs none.
    // Fractions go down, so -566.5 gives -567.
    for (const auto& [number, text] : Cases{{0, "0"},
                                            {0.9, "0"},
                                            {10'000, "1萬"},
                                            {123'456'789, "1億2345萬6789"},
                                            {-100'000'001, "-1億零1"},
                                            {1'190'008, "119萬零8"},
                                            {100'050'000, "1億零5萬"},
                                            {105'000'000, "1億零500萬"},
                                            {864'200, "86萬4200"},
                                            {-566.5, "-567"}}) {
        EXPECT_EQ(CommonTools::NumToChinese(number), text);
    }
}

TEST_F(Utilities, PortMoneyTakesASuffixFromAMillionOn) {
    // From a million on, two decimals are cut off, so 1,239,999 gives 1.23M. After T at 1e12 come
    // letters, one for each further factor of 1,000: a is 1e15, b is 1e18, z is 1e90, and aa
    // follows at 1e93.
    for (const auto& [number, text] : Cases{{12, "12"},
                                            {12.5, "12.500"},
                                            {12.004, "12"},
                                            {999'999, "999,999"},
                                            {1e6, "1.00M"},
                                            {1'239'999, "1.23M"},
                                            {12e6, "12M"},
                                            {12'340'000, "12.34M"},
                                            {2.5e9, "2.50B"},
                                            {999e12, "999T"},
                                            {1e15, "1a"},
                                            {1.5e20, "150b"},
                                            {1.234e93, "1.23aa"}}) {
        EXPECT_EQ(MoneyFormat::Default(number), text);
    }
}

TEST_F(Utilities, TimesAreShownAsClocksAndOnlyMoveForward) {
    // Halves go to the even second: 0.5 becomes 0 and 3,599.5 becomes 3,600, a full hour. 90,061
    // seconds are one day and 3,661 seconds, and the day stands before a dot.
    for (const auto& [seconds, text] : Cases{{0.5, "00:00:00"}, {3'599.5, "01:00:00"}, {90'061, "1.01:01:01"}}) {
        EXPECT_EQ(TimeTool::TranslateTimeFormat(static_cast<float>(seconds)), text);
    }
    const DateTime noon(2026, 1, 5, 12);
    EXPECT_EQ(TimeTool::GetNewTime(noon, "2026/1/6"), "2026/1/6");
    // An empty, unreadable or earlier date gives way to now; 2026/1/5 means midnight, twelve hours
    // before noon. The later 2026/1/6 above is kept as it was.
    for (const char* old : {"", "soon", "2026/1/5"}) EXPECT_EQ(TimeTool::GetNewTime(noon, old), noon.ToString());
}

TEST_F(Utilities, SkillParametersAreReadStrictly) {
    std::vector<StringToStruct> list;
    // An entry is id, index, type and value, and the semicolon at the end adds none. Type names
    // are compared by case, so Double is no known type and reads as 0.
    Global::SetSkillParamsList(list, "5_1_double_0.25;5_2_int_3;5_3_Double_9;5_4_double_much;");
    EXPECT_EQ(Global::GetParam(list, 5, 1)->GetValue<double>(), 0.25);
    EXPECT_EQ(Global::GetParam(list, 5, 2)->GetValue<int>(), 3);
    EXPECT_EQ(Global::GetParam(list, 5, 3)->GetValue<double>(), 0);
    EXPECT_EQ(Global::GetParam(list, 5, 9), nullptr);
    EXPECT_THROW(Global::GetParam(list, 5, 2)->GetValue<double>(), std::invalid_argument);
    // The text "much" passes when the list is set and fails when its value is read; a missing
    // field or an id that is no number already fails in SetSkillParamsList.
    EXPECT_THROW(Global::GetParam(list, 5, 4)->GetValue<double>(), std::invalid_argument);
    EXPECT_THROW(Global::SetSkillParamsList(list, "5_1_double"), std::invalid_argument);
    EXPECT_THROW(Global::SetSkillParamsList(list, "x_1_double_1"), std::invalid_argument);
}

TEST_F(Utilities, Base64MatchesTheStandard) {
    for (const auto& [bytes, text] :
         {std::pair("f", "Zg=="), {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE", "//4="}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // The texts have a wrong length, padding in the middle and a character outside the alphabet.
    for (const char* bad : {"Zg=", "Z=g=", "Zm9!"}) EXPECT_THROW(Base64::Decode(bad), std::invalid_argument);
}

TEST(BoundedJson, CountsTheNestingOutsideStringsAndRefusesWhatGoesDeeper) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const int most = BoundedJson::kMaxDepth;
    EXPECT_EQ(BoundedJson::Parse(nested(most)).dump(), nested(most));
    EXPECT_THROW(BoundedJson::Parse(nested(most + 1)), nlohmann::json::parse_error);
    // Far beyond the limit the answer must be the same ordinary exception, not an exhausted stack.
    EXPECT_THROW(BoundedJson::Parse(nested(100'000)), nlohmann::json::parse_error);

    // IsTooDeep just counts brackets, so the cases need not be valid JSON. An enclosing object is
    // a level of its own: around most - 1 arrays it reaches the limit, around most arrays it
    // exceeds it.
    const std::string brackets(most, '[');
    const struct {
        std::string text;
        bool tooDeep;
    } cases[] = {
        {R"({"a":)" + nested(most - 1) + "}", false},        {R"({"a":)" + nested(most) + "}", true},
        {R"([")" + brackets + brackets + R"("])", false},     // in a string
        {R"(["\")" + brackets + brackets + R"("])", false},   // after an escaped quote, still in it
        {R"(["\\"],)" + brackets + brackets, true},           // an escaped backslash escapes no quote
        {std::string(most * 2, ']') + brackets + "[", true},  // closing more than was opened counts for nothing
    };
    for (const auto& [text, tooDeep] : cases) EXPECT_EQ(BoundedJson::IsTooDeep(text), tooDeep) << text;
}

TEST_F(Utilities, NamesCanBeDrawnBeforeTheirListsWereFilled) {
    std::set<std::string> provinces;
    // Fifty draws from three names make it practically certain that each turns up, provided the
    // draws are even.
    for (int i = 0; i < 50; ++i) provinces.insert(CommonTools::GetProviceName());
    const auto& all = GameDataController::listProvinceName;
    EXPECT_THAT(provinces, testing::UnorderedElementsAreArray(all.end() - 3, all.end()));

    const std::size_t count = all.size();
    // The names were filled in by the first draw, so the regular fill must not add them again.
    runtime.Persistent().StartRoutine(GameDataController::init_main());
    Wait(3);
    EXPECT_EQ(all.size(), count);
}

TEST_F(Utilities, ACountingNumberEndsExactlyOnItsTarget) {
    auto& text = Spawn<ui::Text>("text");
    // Counts down from 100 to -7 behind the prefix x. The first check catches it on the way, the
    // second after it has landed, where no rounding of the steps may show.
    text.StartRoutine(SetNumDynamically::SetNumByAdding(-7, 0.33F, &text, "x", 100));
    Frames(7);
    EXPECT_EQ(text.GetText(), "x48");
    Frames(10);
    EXPECT_EQ(text.GetText(), "x-7");
}
}  // namespace
