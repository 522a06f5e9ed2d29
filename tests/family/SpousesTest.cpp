/*
 * Checks what spouses do to a life: the formulas behind them, the conditions for meeting and
 * marrying, their yearly skills and the modifiers they leave. Tests wed a spouse by ID, set the
 * age, money or draws the skill reads, and let a year pass. SpousesYear runs the spouses' step
 * alone, while NextYear takes a whole turn, which matters where goods and rooms meet. Results are
 * read from the life's fields and from FereHintList, the lines of the yearly summary.
 */
#include <algorithm>

#include "FamilyTest.h"
#include "economy/market/GoodsData.h"
#include "economy/market/GoodsItem_Pack.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "family/spouses/FamilyRules.h"
#include "family/spouses/FereEvaluate.h"
#include "family/spouses/FerePs.h"
#include "family/spouses/FerePs_3007.h"
#include "foundation/util/Util.h"
#include "support/Screen.h"

using testing::HasSubstr;
using testing::Not;

using Spouses = FamilyTest;

TEST(FamilyRules, Formulas) {
    using namespace FamilyRules;
    // A modifier of -0.25 leaves three quarters of 256,000.
    EXPECT_EQ(RollPrice(9, -0.25), 192'000);
    // A late roll costs more than 1e18, so the price must neither wrap around nor stop at the
    // range of a 32-bit integer.
    EXPECT_GT(RollPrice(80, 0), 1e18);
    EXPECT_EQ(SetCount(7, 3), 2);
    // A set size of zero gives no sets instead of a division by zero.
    EXPECT_EQ(SetCount(7, 0), 0);
    EXPECT_NEAR(AnnoyChance(3, 3, 0), 0.15, 1e-6);
    EXPECT_NEAR(AnnoyChance(4, 4, 0), 0.07, 1e-6);
    // A modifier larger than the chance itself ends at zero, not at a negative chance.
    EXPECT_EQ(AnnoyChance(2, 0, -0.5f), 0);
    EXPECT_EQ(PacifyCost(3, -0.5), 8000);
    EXPECT_NEAR(LeavingChance(2), 0.4, 1e-6);
    EXPECT_NEAR(ConceptionChance(20, 0.5f, false), 0.84, 1e-6);
    EXPECT_NEAR(ConceptionChance(90, 0, true), 0.2, 1e-6);
}

// A parameter that is missing or of another type than its skill reads would throw here.
TEST_F(Spouses, EverySkillRunsAtEveryLevelAndHasItsWords) {
    StartLife();
    for (const FerePersonData& row : FerePersonDataDBModel::Instance().GetList()) {
        if (row.ID == FereId::Nobody) continue;
        SCOPED_TRACE(row.ID);
        for (int level = 1; level <= FerePersonBase::kTopSkillLevel; ++level) {
            // Each level gets a fresh copy, so nothing that a marriage changed in one round is
            // carried into the next.
            const auto fere = FerePersonDataDBModel::CopyOf(row.ID, Sex::Male);
            fere->curSkillLevel = level;
            // A brace left in the words would be a placeholder that no parameter filled.
            EXPECT_THAT(fere->GetSkillWord(), Not(HasSubstr("{")));
            fere->Marry();
            Random::Force({0, 0});
            SpousesYear();
            fere->Divorce();
        }
    }
    // All are divorced by now, so another year must leave the summary empty: the lines of the year
    // before are cleared and no former spouse still acts.
    SpousesYear();
    EXPECT_TRUE(Hints().FereHintList.empty());
}

// The content build cannot check the male keys, which no table names.
TEST_F(Spouses, EveryLastRemarkHasItsMaleForm) {
    for (const FereEvaluate& row : FereEvaluateDBModel::Instance().GetList()) {
        const std::string name = FerePersonDataDBModel::CopyOf(row.ID, Sex::Male)->GetName();
        for (const std::string& key : {row.fereContent_Man, row.divorceContent_Man, row.canfereContent_Man}) {
            // The name in the text shows that the key led to words about this very spouse.
            EXPECT_THAT(Util::ToLanguageText(key), HasSubstr(name));
        }
    }
}

TEST_F(Spouses, ModifiersFollowTheSetAndEndWithTheMarriage) {
    // Each row holds the spouse, the field the skill changes, its value before the set is complete
    // and its value within the set. The second is not always double the first: 2002 goes from 0.2
    // to 0.35.
    const std::tuple<int, double SkillModifiers::*, double, double> cases[]{
        {1003, &SkillModifiers::discoun_house_fere, 0.1, 0.2},
        {2002, &SkillModifiers::discount_buyLand_fere, 0.2, 0.35},
        {2003, &SkillModifiers::adjDailyTriggerRate_fere2003, 10, 20},
        {2004, &SkillModifiers::adjFere_2004, 0.2, 0.4},
        {2006, &SkillModifiers::adjFere_2006, 0.5, 1},
        {2007, &SkillModifiers::adjFere_2007, -0.2, -0.35},
        {3002, &SkillModifiers::industry1008IncomeMul, 0.04, 0.08},
        {3004, &SkillModifiers::industry1003IncomeMul, 0.04, 0.08},
        {3009, &SkillModifiers::adjSalinaRiskRate_fere3009, -0.15, -0.3},
        {3010, &SkillModifiers::adjFere_3010, 0.1, 0.2},
        {3011, &SkillModifiers::adjFere_3011, 0.1, 0.2},
        {3012, &SkillModifiers::adjFere_3012, 0.01, 0.02}};
    StartLife();
    for (const auto& [id, field, alone, inSet] : cases) {
        SCOPED_TRACE(id);
        const auto fere = Wed(id);
        Wed(1001, PropertyType::Earth);
        EXPECT_DOUBLE_EQ(Life().*field, alone);
        // The third marriage completes the set, and the modifier of the spouse wed first must rise
        // with it.
        Wed(1002, PropertyType::Man);
        EXPECT_DOUBLE_EQ(Life().*field, inSet);
        Game().houseCtrl->SealHouse();
        // SealHouse ends the marriages, so the field is back at zero before the next row begins.
        EXPECT_EQ(Life().*field, 0);
    }
    EXPECT_FALSE(Life().tag_keepMood50);
}

TEST_F(Spouses, HarmonyModeCombinesEveryone) {
    StartLife();
    Dating().tag_harmoney = true;
    Dating().heCombineStep = 2;
    const auto first = Wed(1001, PropertyType::Harmoney);
    EXPECT_EQ(first->curSkillLevel, 1);
    Wed(1002, PropertyType::Harmoney);
    // The third wedding in harmony brings level 2, where the first spouse alone had level 1.
    EXPECT_EQ(Wed(1003, PropertyType::Harmoney)->curSkillLevel, 2);
    // Rolling the type again must not take a spouse out of harmony.
    first->property.RollType();
    EXPECT_EQ(first->property.GetPropertyType(), PropertyType::Harmoney);
}

TEST_F(Spouses, YearlyMoneyReachesThePurseAndTheSummary) {
    struct Case {
        int id;
        int age;
        double cash;
        double draw;
        // Empty when the year pays nothing, in which case the summary must have no line either; a
        // loss is a payment below zero and does get its line.
        std::optional<double> paid;
    };
    StartLife();
    Profile().hookSave.hook_Lv = 150;
    // The pairs stand on both sides of a limit: 1004 pays at a draw of 30 but not at 31, 3003 wins
    // at 49 and loses at 50, and 3005 pays at age 29 but no longer at 30. With money below zero
    // 3003 does nothing.
    for (const Case& test : {Case{1004, 20, 0, 30, 800'000},
                             {1004, 20, 0, 31, {}},
                             {3001, 20, 0, 0, 300'000},
                             {3003, 20, 1e6, 49, 80'000},
                             {3003, 20, 1e6, 50, -50'000},
                             {3003, 20, -1, 0, {}},
                             {3005, 29, 0, 0, 50'000},
                             {3005, 30, 0, 0, {}}}) {
        SCOPED_TRACE(test.id);
        const auto fere = Wed(test.id);
        GameDataController::year = test.age;
        // Set after the wedding, so that nothing the wedding did to the money enters the
        // difference measured below.
        Life().money = test.cash;
        // Draws beyond the forced one come from a fixed seed and are the same in every run.
        Random::Seed(1);
        Random::Force({test.draw});
        SpousesYear();
        EXPECT_DOUBLE_EQ(Life().money - test.cash, test.paid.value_or(0));
        ASSERT_EQ(Hints().FereHintList.size(), test.paid ? 1u : 0u);
        if (test.paid) {
            EXPECT_EQ(Hints().FereHintList[0].hintType, SummaryHintType::Money);
            EXPECT_DOUBLE_EQ(Hints().FereHintList[0].value, *test.paid);
        }
        // The next row must find no other spouse who could pay or add a line.
        fere->Divorce();
    }
}

// One spouse brings five tea a year and another adds ten rooms; the first married goes first, yet the tea finds the
// rooms.
TEST_F(Spouses, TheYearsRoomsAreInBeforeItsGoods) {
    constexpr int kTea = 1008;
    StartLife();
    auto& goods = GameDataController::itemMidDatas;
    // The goods of this life may lack tea. A copy of the table's row is added, so changes to the
    // life's goods leave the table alone.
    if (!goods.contains(kTea)) goods[kTea] = std::make_shared<GoodsData>(*GoodsDataDBModel::Instance().Get(kTea));
    Wed(1001);
    Wed(1002);
    // No room is free, so the tea can only fit into the rooms that the second spouse adds this
    // year.
    Life().item_MaxCount = Life().item_CurrentCount;

    NextYear();
    const auto tea = std::ranges::find(Life().m_Items, goods.at(kTea), &GoodsItem_Pack::data);
    ASSERT_NE(tea, Life().m_Items.end());
    EXPECT_EQ((*tea)->count, 5);
    // Ten new rooms less five tea.
    EXPECT_EQ(Life().GetFreeRooms(), 5);
}

// Beside five other kinds the tea finds no place: the player is told so, and the summary, which keeps the other
// spouses' lines, says nothing of tea, whether the goods go in after the spouses' step, as in a turn, or at once.
TEST_F(Spouses, TeaOfASixthKindIsToldAndLeftOutOfTheSummary) {
    constexpr int kTea = 1008;
    StartLife();
    auto& goods = GameDataController::itemMidDatas;
    if (!goods.contains(kTea)) goods[kTea] = std::make_shared<GoodsData>(*GoodsDataDBModel::Instance().Get(kTea));
    for (const auto& [id, good] : goods) {
        // One piece each of five kinds other than tea fills the places for kinds, while the number
        // of rooms is not what stands in the way.
        if (id != kTea && Life().m_Items.size() < 5) Life().BuyItemToPackForAppointment({.data = good, .count = 1});
    }
    ASSERT_EQ(Life().m_Items.size(), 5U);
    Wed(1001);
    Wed(1002);

    NextYear();
    std::string seen;
    // Hints come one after another: read and close the dialogs on show, ask for the next hint, and
    // stop once a round finds no dialog.
    for (bool shown = true; shown;) {
        shown = false;
        for (ui::Sheet* sheet : runtime.Sheets().Showing()) {
            if (sheet->GetLayer() != ui::Sheet::Layer::Dialogs) continue;
            seen += screen::TextOf(*sheet) + "\n";
            sheet->SetActive(false);
            shown = true;
        }
        if (shown) Hints().ShowHintText();
    }
    EXPECT_THAT(seen, HasSubstr(Candidate(1002)->GetName()));
    EXPECT_THAT(seen, Not(HasSubstr("送來茶葉")));
    EXPECT_THAT(seen, HasSubstr("送來的茶葉有 5 件無處安放"));
    EXPECT_EQ(std::ranges::count(Life().m_Items, goods.at(kTea), &GoodsItem_Pack::data), 0);

    SpousesYear();
    // Only the room-giver's line is left; the tea that found no place must not be reported as
    // income.
    ASSERT_EQ(Hints().FereHintList.size(), 1U);
    EXPECT_EQ(Hints().FereHintList[0].income_name, Candidate(1002)->GetName());
}

TEST_F(Spouses, TheGamblersLuckLastsOneYear) {
    StartLife();
    Wed(2005);
    Random::Force({29, 30});
    SpousesYear();
    EXPECT_EQ(Life().adjFere_2005, 10);
    EXPECT_THAT(Hints().FereHintList.at(0).textContent, HasSubstr("+10%"));
    SpousesYear();
    // Working out the modifiers again must not bring back the luck of the year before.
    Life().UpdateFereSkillMul();
    EXPECT_EQ(Life().adjFere_2005, 0);
}

TEST_F(Spouses, ConditionsHoldAtTheirLimits) {
    // Each row sets the value a condition reads, first to the nearest refused number and then to
    // the nearest accepted one. For 1001 the limit is an upper one, with 25 accepted and 26
    // refused; the others need at least the accepted value.
    const std::tuple<int, std::function<void(int)>, int, int> cases[]{
        {1001, [](int n) { GameDataController::year = n; }, 26, 25},
        {1002, [](int n) { Dating().ferePs_1002->allSealGoodCount = n; }, 49, 50},
        {2001, [](int n) { Life().mood = n; }, 99, 100},
        {3002, [](int n) { GameDataController::year = n; }, 29, 30},
        {3004, [](int n) { Life().money = n; }, 2'999'999, 3'000'000},
        {3006, [](int n) { Life().money = n; }, 4'999'999, 5'000'000},
        {3009, [](int n) { Life().reputation = n; }, 1999, 2000}};
    StartLife();
    for (const auto& [id, set, refused, accepted] : cases) {
        set(refused);
        EXPECT_FALSE(Candidate(id)->MarryCondition()) << id;
        set(accepted);
        EXPECT_TRUE(Candidate(id)->MarryCondition()) << id;
    }

    Candidate(3012)->property.SetPropertyType(PropertyType::Man);
    for (const int id : {1001, 1002, 1004}) {
        // Asked before each wedding, so 3012 refuses with none, one and two spouses of the same
        // type and accepts only with three.
        EXPECT_FALSE(Candidate(3012)->MarryCondition());
        Wed(id, PropertyType::Man);
    }
    EXPECT_TRUE(Candidate(3012)->MarryCondition());

    // The flag lifts the condition of 3010 but not that of 3007.
    for (const int id : {3010, 3007}) Candidate(id)->tag_ignoreMarryCondition = true;
    EXPECT_TRUE(Candidate(3010)->MarryCondition());
    EXPECT_FALSE(Candidate(3007)->MarryCondition());
}

TEST_F(Spouses, AGateIsPassedByChanceOrOnceAfterTheUnlocking) {
    StartLife();
    // The first draw, 16, just misses the chance and the second, 15, just meets it.
    Random::Force({16, 15});
    Candidate(2001)->CheckAppearCondition();
    EXPECT_FALSE(Candidate(2001)->tag_Show);
    Candidate(2001)->CheckAppearCondition();
    Hints().ShowHintText();
    EXPECT_EQ(TextOf("fereEncounter/txName"), Candidate(2001)->GetName());

    // With a draw of 99 chance never helps, so only the claimed reward 1003 can bring the meeting.
    // It does so once: the third round uses a new copy and the same reward and still fails, so the
    // meeting must be remembered outside the copy.
    for (const auto& [claimed, met] : {std::pair(1004, false), {1003, true}, {1003, false}}) {
        Profile().hookReward.rewardRecord = {claimed};
        const auto builder = FerePersonDataDBModel::CopyOf(2002, Sex::Female);
        Random::Force({99});
        builder->CheckAppearCondition();
        EXPECT_EQ(builder->tag_Show, met);
    }
}

TEST_F(Spouses, TheImitatorRisesAndChoosesEveryFifthYear) {
    StartLife();
    const auto imitator = Wed(3007);
    SpousesYear(4);
    EXPECT_FALSE(GameDataController::Instance().tag_fere3007ChooseSkill);
    SpousesYear();
    // Forced before the hint opens the choice, so that the cards on offer are known.
    Random::Force({1, 0});
    Hints().ShowHintText();
    Tap("fere3007ChooseSkill/card1");
    Tap("fere3007ChooseSkill/btnOK");

    const auto rooms = Life().item_MaxCount;
    SpousesYear();
    EXPECT_EQ(Life().item_MaxCount, rooms + 30);  // the bookkeeper's, at level 2
    EXPECT_THAT(Hints().FereHintList.at(0).textContent, HasSubstr(Candidate(1002)->GetName()));
    // Taking on another spouse's skill is not a marriage and must not be counted as one.
    EXPECT_EQ(Life().marriredTime, 1);
    SpousesYear(20);
    // The 26 years hold five choices, but the level stops at 4.
    EXPECT_EQ(imitator->curSkillLevel, 4);
}

TEST_F(Spouses, TheRougePriceOutlivesTheImitatorOnlyForAnotherCourtesan) {
    StartLife();
    for (const auto& [rival, factor] : {std::pair(1002, 1.0), {2001, 1.5}}) {
        const auto imitator = Wed(3007);
        // The imitator gets a clone, so the candidate who may be wed below stays separate from the
        // one imitated.
        FerePs_3007::Married()->BecomeTargetFere(Candidate(2001)->Clone());
        SpousesYear();
        Wed(rival);
        EXPECT_FALSE(imitator->tag_Marry);
        // The wedding has ended the imitator's marriage, yet the price holds until the next yearly
        // step. Only then does it fall to 1, unless 2001 herself is now married and keeps it at
        // 1.5.
        EXPECT_EQ(Life().adjGoodMulPrice_1001, 1.5);
        SpousesYear();
        EXPECT_EQ(Life().adjGoodMulPrice_1001, factor);
        EXPECT_EQ(GameDataController::Instance().tag_goodMulPrice_1001, rival == 2001);
    }
}
