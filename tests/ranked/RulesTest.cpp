/*
 * Checks the rules of ranked play largely without its screens: levels from points, points from
 * places, the growth of rivals, short province names, box rolls and duel conditions. Most tests
 * run a table of inputs through one rule. Those about levels, places and chances of winning share
 * the standing that SetPoints or curIntegral changes, so each row sets its points first. Where a
 * roll matters, it is forced or its bounds are made equal.
 */
#include <algorithm>

#include "RankedTest.h"
#include "engine/Random.h"
#include "ranked/duel/ChallengeData.h"
#include "ranked/race/RivalTables.h"
#include "ranked/settlement/RaceResult.h"
#include "ranked/settlement/SettlementTables.h"

using RankedRules = RankedTest;

TEST_F(RankedRules, TheLevelFollowsThePoints) {
    // The rows run in order on one standing. Going from 39 to 40 points is a step of one level and
    // reports a promotion; the leap from 1002 to 1004 does not. Points below 0 are saved as 0.
    const struct {
        int points, level;
        bool promoted;
    } steps[] = {{39, 1001, false},           {40, 1002, true}, {kSilver, 1004, false},
                 {kKing + 9000, 1025, false}, {0, 1001, false}, {-5, 1001, false}};
    for (const auto& step : steps) {
        Standing().curIntegral = step.points;
        EXPECT_EQ(Standing().UpdateLocalQualifyingMsg(), step.promoted) << step.points;
        EXPECT_EQ(Standing().curLv->ID, step.level) << step.points;
        EXPECT_EQ(Profile().m_CurQualifyingMsg.curIntegral, std::max(0, step.points));
    }

    // Points outweigh a saved level that disagrees with them: 240 points saved under Qingtong come
    // out as Huangjin.
    Profile().m_CurQualifyingMsg = {Qualifying_BigLevel::Qingtong, Qualifying_SmallLevel::Infinite, kGold};
    Standing().GetPlayerGrade();
    Standing().UpdateLocalQualifyingMsg();
    EXPECT_EQ(Profile().m_CurQualifyingMsg.bigLv, Qualifying_BigLevel::Huangjin);
}

TEST_F(RankedRules, APlaceChangesThePointsWithBonusAndProtection) {
    // First place earns 30 and a bonus by the ratio to the runner-up: 1.4 times gives none, 1.5
    // gives 2, 4.6 gives 3, and 9.5 or a runner-up with nothing gives 5. A loss stops at the door
    // of the big level, so 3 points above gold lose 3, not 20. The top level has no such door, and
    // 3 points above it still lose 20.
    const struct {
        int points, place;
        double asset, runnerUp;
        int change;
        bool atDoor;
    } cases[] = {
        {0, 1, 14, 10, 30, false},        {0, 1, 15, 10, 32, false},           {0, 1, 45, 10, 32, false},
        {0, 1, 46, 10, 33, false},        {0, 1, 95, 10, 35, false},           {0, 1, 1e30, 1, 35, false},
        {0, 1, 5, 0, 35, false},          {0, 2, 95, 10, 20, false},           {0, 8, 0, 0, 0, true},
        {30, 8, 0, 0, -5, false},         {kSilver + 30, 8, 0, 0, -12, false}, {kGold + 30, 9, 0, 0, -20, false},
        {kGold + 20, 8, 0, 0, -20, true}, {kGold + 3, 8, 0, 0, -3, true},      {kKing + 3, 8, 0, 0, -20, false},
    };
    for (const auto& race : cases) {
        SetPoints(race.points);
        const RaceResult result(*Standing().curLv, race.points, race.place, race.asset, race.runnerUp);
        EXPECT_EQ(result.change, race.change) << race.points << " points, assets " << race.asset;
        EXPECT_EQ(result.tag_bigLvProtect, race.atDoor) << race.points;
    }
}

TEST_F(RankedRules, ARivalRushesOnceRichAndStopsAtRetirement) {
    // Each band has equal bounds, so growth is fixed: adding 1 times the asset doubles it, adding
    // 2 times triples it. The character points to both tables, which must outlive it.
    const QualifyingRivalIncomeRate doubles{.bands = {{{100, 1, 1}}}};
    const QualifyingRivalIncomeRate triples{.bands = {{{100, 2, 2}}}};
    const QualifyingRivalCharacter character{.initMoneyCoefficient = 5e7,
                                             .exRushMin = 100,
                                             .exRushMax = 100,
                                             .retiredMin = 60,
                                             .retiredMax = 60,
                                             .rushIncomeData = &triples,
                                             .keepIncomeData = &doubles};
    Rival rival(character, 58);
    // 5e7 doubles to 1e8, is then rich enough to rush and triples to 3e8. The rival is then 60, so
    // the third year adds nothing.
    for (const double asset : {1e8, 3e8, 3e8}) {
        rival.NextYear();
        EXPECT_EQ(rival.asset, asset);
    }
    EXPECT_TRUE(rival.CheckRetire());
}

// An ordinary life ends near five hundred million, and a good one near ten thousand million.
TEST_F(RankedRules, RivalsAreBeatableAtTheBottomAndHardAtTheTop) {
    const auto winsOfAHundred = [](int points, double asset) {
        // The points come first because Current picks the rivals' character by the present
        // standing.
        SetPoints(points);
        int wins = 0;
        for (int race = 0; race < 100; ++race) {
            double best = 0;
            // Counting starts at 1 because the player is one of the runners.
            for (int runner = 1; runner < kRunners; ++runner) {
                Rival rival(QualifyingRivalCharacterDBModel::Current(), Player::initAge);
                while (!rival.CheckRetire()) rival.NextYear();
                best = std::max(best, rival.asset);
            }
            // A tie with the best rival counts as a loss.
            wins += asset > best;
        }
        return wins;
    };
    // The rolls are not forced here, so the range is wide: 30 to 70 wins pass.
    EXPECT_NEAR(winsOfAHundred(0, 5e8), 50, 20);
    EXPECT_LT(winsOfAHundred(kKing, 1e10), 30);
}

TEST_F(RankedRules, AProvinceIsCutAtItsSuffix) {
    // A name that is nothing but a suffix stays whole, and an empty one becomes 江湖.
    for (const auto& [location, province] : {std::pair{"北京市", "北京"},
                                             {"浙江省", "浙江"},
                                             {"广西壮族自治区", "广西"},
                                             {"香港", "香港"},
                                             {"市", "市"},
                                             {"区", "区"},
                                             {"", "江湖"}}) {
        EXPECT_EQ(QualifyPerson::ShortProvince(location), province);
    }
}

TEST_F(RankedRules, ABoxRollFallsIntoItsInterval) {
    using Type = QualifyingSettlementRewardType;
    // The weights 10 and 5 lay out intervals from 0 to 15. A roll of 9.9 is still N, 10 already
    // belongs to LowDiamond, and 15, the very end, must not fall outside the list.
    const QualifyingSettlementReward box{.list = {{Type::N, 10, 0}, {Type::LowDiamond, 5, 10}}};
    Random::Force({0, 9.9, 10, 15});
    for (const Type type : {Type::N, Type::N, Type::LowDiamond, Type::LowDiamond}) EXPECT_EQ(box.RollRewarType(), type);
    // Find returns null where the table has no box, so its result needs a check before use.
    EXPECT_EQ(QualifyingSettlementRewardDBModel::Find(4, Qualifying_BigLevel::Qingtong), nullptr);
}

TEST_F(RankedRules, ADuelComparesByItsCondition) {
    // The letters stand for the results of 4, 5 and 6 against the value 5.
    const std::pair<const char*, const char*> winsBelowAtAbove[] = {
        {">", "nny"}, {">=", "nyy"}, {"==", "nyn"}, {"<", "ynn"}, {"<=", "yyn"}};
    for (const auto& [condition, wins] : winsBelowAtAbove) {
        const ChallengeData opponent{.condition = condition, .realValue = 5};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(opponent.DoChallenge(4 + i), wins[i] == 'y') << condition << 4 + i;
        // A value of -1 loses under every condition, even under "<", where it is the smaller
        // number.
        EXPECT_FALSE(opponent.DoChallenge(-1));
    }
}
