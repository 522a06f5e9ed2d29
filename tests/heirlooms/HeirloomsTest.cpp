/*
 * Draws, upgrades, equips and uses heirlooms, looking at both the collection in memory and the
 * lists in the profile that store it. The drawing tests work through the page's buttons, with
 * Random::Force fixing the rolls where luck would matter. The skill tests start a life and read
 * the values that the heirlooms change in it. Mark IDs tie the two sides together: each heirloom
 * gets the next number, and it is how a test recognises what it has just drawn.
 */
#include "engine/Random.h"
#include "foundation/menu/MainCtrl.h"
#include "heirlooms/collection/HeirloomShow.h"
#include "heirlooms/skills/HeirloomSkill.h"
#include "honours/HonourIds.h"
#include "honours/achievements/AchievementData.h"
#include "honours/missions/DailyMissionState.h"
#include "support/LifeTest.h"

using enum HeirloomQuality;
using testing::HasSubstr;

class Heirlooms : public LifeTest {
protected:
    static HeirloomCtrl& Owned() { return HeirloomCtrl::Instance(); }
    static HeirloomSaveList& Stored() { return Profile().heirloomSaveList; }

    static void OpenPage() { MainCtrl::instance->heirloomShow->SetActive(true); }

    // Makes these the life's heirlooms, at their highest star.
    void Live(std::initializer_list<int> ids) {
        // The life comes first and the skills are applied last, after the loop, so that they see
        // every heirloom with its star already raised.
        StartLife();
        for (const int id : ids) {
            Owned().dicEquipEntity.push_back(Owned().AddHeirloom(id));
            Owned().dicEquipEntity.back()->saveData.star = 4;
        }
        HeirloomSkill::ActEquipNotImdSkill();
    }

    HeirloomQuality Draw(const char* button) {
        // curMarkID is the number the next heirloom will receive, so the one that carries it
        // afterwards is the draw, or the first pick of ten. If none carries it, the draw was
        // refused and the result is None.
        const int mark = Stored().curMarkID;
        Reach(button);
        Tap(button);
        for (const auto& heirloom : Owned().GetCurHeirloomList(ALL)) {
            if (heirloom->saveData.markID == mark) return heirloom->oriData.quality;
        }
        return None;
    }
};

TEST_F(Heirlooms, SilverPricesRiseThroughTheDayAndAreSavedWithTheDraw) {
    OpenPage();
    // These five prices pay for draws two to six, as the first is free. The seventh finds no
    // points left.
    Profile().talentPoint = 400 + 800 + 1200 + 1600 + 1600;
    for (int draw = 0; draw < 6; ++draw) EXPECT_NE(Draw("btnSilverBox"), None);
    EXPECT_EQ(Draw("btnSilverBox"), None);

    // Reading the profile back shows the points spent and the six heirlooms together, so neither
    // was saved without the other.
    PlayerPrfsTools::GetUserData();
    EXPECT_EQ(Profile().talentPoint, 0);
    EXPECT_EQ(Stored().curCount(), 6);
}

TEST_F(Heirlooms, TheGoldBoxKeepsItsPromises) {
    OpenPage();
    Profile().diamond = 1079;
    EXPECT_EQ(Draw("btnTen"), None);

    Profile().diamond = 100'000;
    EXPECT_EQ(Draw("btnGoldBox"), SR);
    // From 15, ten picks take the counter beyond 20 while yielding one SSR. The promise stays
    // open, so the next single draw must be an SSR, and that sets the counter to 0.
    Profile().heirloomRamdomSSR = 15;
    Reach("btnTen");
    Random::Force(std::vector<double>(19, 0));
    Draw("btnTen");
    EXPECT_EQ(Profile().diamond, 100'000 - 128 - 2360);
    EXPECT_EQ(Owned().GetCurHeirloomList(SSR).size(), 1U);

    EXPECT_EQ(Draw("btnGoldBox"), SSR) << "the counter has passed 20";
    EXPECT_EQ(Profile().heirloomRamdomSSR, 0);
    EXPECT_EQ(HeirloomDataDBModel::GetRollBox(SSR).size(), 4U) << "rewards and unused kinds are never drawn";
}

// A ten-draw counts for the day's mission as each pick opens, and a skip counts those that it passes over. The results
// show the first nine together and the tenth alone.
TEST_F(Heirlooms, ATenDrawCountsEachPickAsItOpensAndShowsTheTenthApart) {
    auto& honours = AchievementDataDBModel::Instance().GetList();
    std::ranges::find(honours, HonourId::HeirloomDraw, &AchievementData::markID)->value = 10;  // each pick then shows
    DailyMissionData& today = Profile().dailyMissionData;
    today = {.ID_MissionList = {HonourId::HeirloomDraw}, .isInitToday = true};
    const auto counted = [] { return DailyMissionState::Instance().GetSaveValue(HonourId::HeirloomDraw); };

    OpenPage();
    Profile().diamond = 100'000;
    Reach("btnTen");
    Tap("btnTen");
    // The first pick opens with the tap and the second within 1.6 seconds. The skip then adds the
    // other eight, which completes the ten the mission asks for.
    EXPECT_EQ(counted(), 1);
    Wait(1.6);
    EXPECT_EQ(counted(), 2);
    Tap("boxOpening/btnSkip");
    EXPECT_TRUE(today.isEligibleForAward);

    std::vector<HeirloomCtrl::Heirloom> drawn = Owned().GetCurHeirloomList(ALL);
    // Mark IDs rise in the order of drawing, which is the order of the result rows; the
    // collection's own order is not relied on.
    std::ranges::sort(drawn, {}, [](const auto& heirloom) { return heirloom->saveData.markID; });
    ASSERT_EQ(drawn.size(), 10U);
    EXPECT_FALSE(IsVisible("tenResult/results/9"));
    for (std::size_t pick = 0; pick < drawn.size(); ++pick) {
        const std::string row = pick < 9 ? "tenResult/results/" + std::to_string(pick) : "tenResult/tenth/0";
        EXPECT_THAT(TextOf(row), HasSubstr(drawn[pick]->oriData.GetName())) << pick;
    }
}

// The free silver draw waits at nought until it is taken; then the label counts to the next 05:00 (UTC+8) reset.
TEST_F(Heirlooms, TheFreeDrawCountdownRunsOnlyOnceTheFreeDrawIsTaken) {
    clock.utc = DateTime{2026, 1, 5, 4};  // noon in UTC+8
    // Must follow the setting of the clock, so that the stored refresh time belongs to the day
    // under test.
    PlayerPrfsTools::SaveRefreshTime();
    OpenPage();
    Reach("btnSilverBox");
    Frames();
    EXPECT_EQ(TextOf("txFreeTime"), "距下次免費 00:00:00");
    EXPECT_EQ(TextOf("txSilverCost"), "免費");
    EXPECT_NE(Draw("btnSilverBox"), None);

    // The next reset is 05:00 on 6 January in UTC+8, which is 21:00 UTC on the 5th. At 20:00 UTC
    // one hour is left. With the clock set back to noon on the 3rd, two days and 17 hours are
    // left, shown as 3天.
    const struct {
        DateTime utc;
        const char* shown;
    } cases[] = {
        {DateTime{2026, 1, 5, 20}, "距下次免費 01:00:00"},  // 04:00 in UTC+8
        {DateTime{2026, 1, 3, 4}, "距下次免費 3天"},        // a clock set back two days
    };
    for (const auto& [utc, shown] : cases) {
        clock.utc = utc;
        Frames();
        EXPECT_EQ(TextOf("txFreeTime"), shown) << utc.ToString();
    }
}

TEST_F(Heirlooms, AnEquippedMaterialLeavesItsSlotAndTheSave) {
    // The heirlooms get the marks 0 to 3 in this order. 4001 is the one raised, and the equipped
    // 1001 and 2001 are used up, which leaves two records and an empty slot, stored as -1.
    Owned().AddHeirloom(4001);
    Owned().Equip(*Owned().AddHeirloom(1001), 0);
    Owned().AddHeirloom(2001);
    Owned().AddHeirloom(3001)->saveData.star = 1;
    OpenPage();
    Tap("tabStar");
    Tap("upStar/items/3/btn");
    EXPECT_FALSE(CanTap("upStar/items/2/btn")) << "it has another star";
    Tap("upStar/items/0/btn");
    Tap("upStar/items/1/btn");
    Tap("btnUpStar");
    Tap("equippedAsk/btnOK");
    Wait(2);
    EXPECT_THAT(TextOf("after/txSkill"), testing::HasSubstr("15→25"));
    EXPECT_EQ(Stored().curCount(), 2);
    EXPECT_EQ(Stored().listHeirloomSaveSSR.at(0).star, 1);
    EXPECT_EQ(Stored().listEquip[0], -1);
    // The next heirloom gets 4: marks of used-up heirlooms are not given out again.
    EXPECT_EQ(Owned().AddHeirloom(1001)->saveData.markID, 4);
}

TEST_F(Heirlooms, ARecordOfAnUnknownKindIsKeptButNotUsed) {
    // The record takes its mark the way a real one would, so that the heirloom added below cannot
    // share it. Init then passes over the unknown ID without deleting its record, hence one usable
    // heirloom but two stored.
    Stored().listHeirloomSaveR.push_back({.ID = 2999, .markID = Stored().curMarkID++});
    Owned().Init();
    Owned().AddHeirloom(2001);
    EXPECT_EQ(Owned().GetCurHeirloomList(ALL).size(), 1U);
    EXPECT_EQ(Stored().curCount(), 2);
}

TEST_F(Heirlooms, NoneActsBelowTalentLevelThree) {
    Owned().Equip(*Owned().AddHeirloom(4001), 0);
    StartLife();
    EXPECT_EQ(Life().adjGetTalentPointUp, 0);
}

TEST_F(Heirlooms, LastingSkillsHelpThePlayer) {
    Live({1001, 1002, 2001, 3002, 4005, 4008});
    EXPECT_DOUBLE_EQ(Life().adjHeirloom_1001, -0.45);
    EXPECT_LT(Life().adjMoodEventRate, 0);
    EXPECT_LT(Life().adjFereIncidentCostSub_heirloom, 0);
    EXPECT_EQ(Life().adjFereLimit, 3);
    EXPECT_EQ(Life().adjHeirloom_4008_1, 8);
    Life().ChangeMood(20);
    EXPECT_EQ(Life().mood, 61);
}

TEST_F(Heirlooms, InstantSkillsRollAndKeepToTheirLimits) {
    Live({3003, 4002, 4003});
    // Sets the next roll and tries the skill at once, so that no other draw can use the forced
    // value.
    const auto fire = [](int id, double roll) {
        Random::Force({roll});
        return HeirloomSkill::ActEquipImdSkill(id);
    };
    Life().item_MaxCount = 990;
    // The chance is 80 in 100 and the roll must lie below it, so 80 fails and 79 succeeds. The
    // gain from 990 stops at 999.
    EXPECT_FALSE(fire(3003, 80));
    EXPECT_TRUE(fire(3003, 79));
    EXPECT_EQ(Life().item_MaxCount, 999);
    // Even the luckiest roll does nothing where the skill has no target or the heirloom is not
    // worn.
    EXPECT_FALSE(fire(4003, 0)) << "there is no business";
    EXPECT_FALSE(fire(4006, 0)) << "it is not equipped";

    EXPECT_TRUE(fire(4002, 0));
    // After 4002 has acted, a year passes without being counted, so the player is still at the
    // starting age.
    NextYear();
    EXPECT_EQ(GameDataController::year, Player::initAge);
}
