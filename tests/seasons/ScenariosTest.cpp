/*
 * Plays the scenarios S1 to S4 and checks their rules, their payouts, the ranked list of results
 * and what is reported to the journal. Start marks the run with its season and then begins the
 * life; the tests act through the season's controllers or by tapping. A result goes through
 * ShowTab_HasReward, whose flag says whether the run was left early and therefore pays nothing.
 * Rolls are forced just before the step that uses them, and waits are measured against the list's
 * time limit.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "economy/market/GoodsData.h"
#include "engine/Random.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/util/Util.h"
#include "life/events/DailyEventCtrl.h"
#include "life/menu/SelfSummary.h"
#include "online/analytics/Journal.h"
#include "seasons/DramaCtrl.h"
#include "seasons/results/DramaRanklistCtrl.h"
#include "seasons/results/DramaResult.h"
#include "seasons/scenarios/DramaSeason_S1.h"
#include "seasons/scenarios/DramaSeason_S2.h"
#include "seasons/scenarios/DramaSeason_S4.h"
#include "support/LifeTest.h"

using enum Drama_Season;
using testing::HasSubstr;

class Scenarios : public LifeTest {
protected:
    void Start(Drama_Season season) {
        // The season is set before StartLife, which builds the life from it; S1, for example,
        // begins with three spouses.
        GameDataController::Instance().tag_actDrama = true;
        GameDataController::Instance().drama_season = season;
        StartLife();
    }

    // Returns a reference, so a test can set a factor as well as read it. An unknown good makes
    // at() throw.
    static double& Factor(int good) { return GameDataController::itemMidDatas.at(good)->mul_dramaGoodData_s4; }

    // How often the analytics heard of that event.
    static long Reported(std::string_view event) {
        // The journal holds one JSON object a line and is read afresh on each call. A file that
        // does not exist counts as 0, but a line that is not JSON throws.
        std::ifstream journal(Journal::Path());
        long count = 0;
        for (std::string line; std::getline(journal, line);)
            count += nlohmann::json::parse(line).value("event", "") == event;
        return count;
    }
};

TEST_F(Scenarios, RefiningDoublesItsPriceEvenWhenItFailsAndTasksMakeItCertain) {
    Start(S1);
    EXPECT_EQ(Life().listFere.size(), 3U);
    Tap("btnSeason/button");
    // A roll of 60 fails here, yet the try costs 1e7 and the next one 2e7, as the sum of money
    // below shows.
    Random::Force({60});
    Tap("s1/btnRefine");
    EXPECT_EQ(Life().year_Max, 85);

    // Dividing by 2 turns the deeds 2 to 21 into the tasks 1 to 10, each done twice.
    for (int deed = 2; deed <= 21; ++deed) DramaSeason_S1::ActSkill(static_cast<DramaSeason_S1_Task>(deed / 2));
    Reach("s1/btnRefine");
    // 99 is a worse roll than the 60 that failed, so only the finished tasks can make this try
    // succeed.
    Random::Force({99});
    Tap("s1/btnRefine");
    EXPECT_EQ(Life().year_Max, 88);
    EXPECT_EQ(Life().money, 5e8 - 1e7 - 2e7);
    EXPECT_TRUE(IsVisible("s1/txBoundary")) << "the board is new";
}

TEST_F(Scenarios, AYearsLuckStopsAtTenAndPaysForOneYear) {
    Start(S2);
    DramaSeason_S2& season = *Game().dramaCtrl->dramaSeason_S2;
    for (int event = 0; event < 11; ++event) season.PlusSumLuck();
    // The end value counts all eleven events; the limit of ten applies only to the luck of the
    // year.
    EXPECT_EQ(season.GetEndValue(), 11);
    EXPECT_EQ(DramaSeason_S2::IncomeBonus(), 0);
    NextYear();
    // Luck pays in the year after it was gathered, as a bonus of 3, and is used up by the
    // following year.
    EXPECT_EQ(DramaSeason_S2::IncomeBonus(), 3);
    EXPECT_DOUBLE_EQ(Life().SaleBonusRate(), 3);
    NextYear();
    EXPECT_EQ(DramaSeason_S2::IncomeBonus(), 0);
}

TEST_F(Scenarios, AnAnswerRefusedInABreakdownStillBringsLuckButTellsTheRefusalFirst) {
    Start(S2);
    Life().moodState = MoodState::Boom;
    // The 2 comes back in the text of the refusal below.
    Life().moodRecoverTime = 2;
    Game().dailyEventCtrl->dailyEventShow.Init(*DailyEventDataDBModel::Instance().Get(1013));
    Hints().tag_ShowDailyEvent = true;
    Hints().ShowHintText();
    const double cash = Life().money;
    Tap("dailyEvent/btnYes");
    // Unchanged cash shows that the answer was refused, while the luck for it is counted all the
    // same.
    EXPECT_EQ(Life().money, cash);
    EXPECT_EQ(Game().dramaCtrl->dramaSeason_S2->GetEndValue(), 1);

    EXPECT_EQ(TextOf("hint_UI/text"), Util::ToLanguageText("tx_code_isIllTip", 2));
    // The hints wait in a queue, so the news of the luck appears only when the refusal is closed.
    Tap("hint_UI/btnClose");
    EXPECT_THAT(TextOf("hint_UI/text"), HasSubstr("祥雲聚到了1層"));
}

TEST_F(Scenarios, NewsAndHoardingKeepFactorsBetweenOneAnd1024) {
    Start(S4);
    // From 400 the blizzard would lift the factor past the upper limit, so it ends at exactly
    // 1024.
    Factor(1009) = 400;
    Random::Force({100});  // the very top of the roll, which is the blizzard
    Game().dramaCtrl->NextYear();
    EXPECT_EQ(Factor(1009), 1024);
    EXPECT_EQ(Factor(1005), 1.5) << "a warehouse full of charcoal is a hoard";

    // With double the room, the same charcoal fills just half of the warehouse. That is no hoard,
    // so its factor stays at 1.5 instead of rising again.
    Life().item_MaxCount *= 2;  // exactly half is none
    Random::Force({0});
    Game().dramaCtrl->NextYear();
    EXPECT_EQ(Factor(1009), 1);
    EXPECT_EQ(Factor(1005), 1.5);
}

TEST_F(Scenarios, ARunPaysOnceAndNothingWhenLeftEarly) {
    Start(S3);
    Life().money = 1e10;
    const double before = Profile().talentPoint;
    // True means that the run is left early: the result is shown, but no points are paid.
    Game().dramaRanklistCtrl->ShowTab_HasReward(S3, true);
    EXPECT_EQ(Profile().talentPoint, before);

    // The second call must not pay again, so the gain is 18000 and not 36000.
    for (int time = 0; time < 2; ++time) Game().dramaRanklistCtrl->ShowTab_HasReward(S3, false);
    EXPECT_EQ(Profile().talentPoint, before + 18000);
    EXPECT_EQ(Profile().dramaBestRecord_s3_1, 1e10);
    EXPECT_THAT(TextOf("txPlayerReward"), HasSubstr("奇才"));
}

TEST_F(Scenarios, ARunTakenUpAfterLeavingEarlyIsReportedOnceAtItsEnd) {
    for (const bool takenUp : {true, false}) {
        SCOPED_TRACE(takenUp ? "taken up" : "left");
        // Both runs write to the same journal, so it is removed to let each count start from 0.
        std::filesystem::remove(Journal::Path());
        Start(S3);
        Life().money = 1e10;
        const double points = Profile().talentPoint;
        Tap("game/btnMenu");
        // Opening the result and closing it again goes back to the life, so it must not be
        // reported as an end.
        for (int time = 0; time < 2; ++time) {
            Tap("gameMenu/btnRetire");
            Tap("dramaRanklist/btnClose");
        }
        EXPECT_EQ(Reported("end_script"), 0) << "nothing has ended yet";
        Tap("gameMenu/btnRetire");
        if (takenUp) {
            Tap("dramaRanklist/btnClose");
            // The run now ends properly and pays. The call after it, marked as left early, must
            // neither undo that nor report a second end.
            Game().dramaRanklistCtrl->ShowTab_HasReward(S3, false);
            Game().dramaRanklistCtrl->ShowTab_HasReward(S3, true);
        }
        Tap("dramaRanklist/btnLeave");
        EXPECT_EQ(Reported("drama_03"), 1);
        EXPECT_EQ(Reported("end_script"), 1);
        EXPECT_EQ(Profile().talentPoint > points, takenUp) << "only a run that was not left early pays";
        // The next run may start only when the main scene is back.
        WaitUntil([] { return GameDataController::sceneType == SceneType::Main; });
    }
}

TEST_F(Scenarios, RetiringFromTheMenuShowsTheUnpaidResultOverTheMenu) {
    Start(S2);
    const double before = Profile().talentPoint;
    Tap("game/btnMenu");
    Tap("gameMenu/btnRetire");
    EXPECT_TRUE(IsVisible("dramaRanklist/objResult"));
    EXPECT_FALSE(IsVisible("earlyRetirement"));
    Tap("dramaRanklist/btnClose");
    EXPECT_TRUE(CanTap("gameMenu/btnRetire")) << "the menu stays open beneath the result";
    EXPECT_EQ(Profile().talentPoint, before);
}

TEST_F(Scenarios, EndValuesFindTheirRewardAndTheirBucket) {
    // A lower bound belongs to its bucket, so 100 falls into ">=100". Labels are compared as text,
    // including the spaces that only S4 has around 且. More is not always better paid: in S3 a debt
    // earns 40000 and 3e11 nothing.
    const struct {
        Drama_Season season;
        double value, reward;
        const char* bucket;
    } cases[] = {{S1, 84, 0, "<90"},
                 {S1, 100, 16000, ">=100且<110"},
                 {S2, 100, 40000, ">=100"},
                 {S3, -1, 40000, "<0"},
                 {S3, 2e10 + 1, 11000, ">=20000000000且<50000000000"},
                 {S3, 3e11, 0, ">=200000000000"},
                 {S4, -5, 0, "<0"},
                 {S4, 1e9, 11000, ">=1000000000 且 <2000000000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetDramaReward(c.season, c.value), c.reward) << c.value;
        EXPECT_EQ(DramaResult::BucketOf(c.season, c.value), c.bucket);
    }
}

TEST_F(Scenarios, TheCareerCardGivesEachRecordItsOwnUnit) {
    Profile().dramaBestRecord_s1 = 97;
    Profile().dramaBestRecord_s2 = 31;
    Profile().dramaBestRecord_s3_1 = 500;
    Profile().m_CurQualifyingMsg.bigLv = Qualifying_BigLevel::Huangjin;
    MainCtrl::instance->selfSummary->Open();
    // The leading space and the line break make each match a whole number with its unit, so 197
    // would not pass for 97.
    for (const char* record : {" 97歲\n", " 31氣運\n", " 500兩\n"}) {
        EXPECT_THAT(TextOf("career/txDramaRecord"), HasSubstr(record));
    }
}

TEST_F(Scenarios, AListThatNeverComesOffersToReconnect) {
    Start(S1);
    Game().dramaRanklistCtrl->ShowTab_NoReward(S1);
    // The list is given ten seconds before the button appears.
    Wait(10.1);
    Tap("btnReconnect");
    EXPECT_TRUE(IsVisible("loader/objLoading"));
}

TEST_F(Scenarios, TimeWithTheListClosedDoesNotCountAndItsRequestIsNotSentAgain) {
    Start(S1);
    Game().dramaRanklistCtrl->ShowTab_NoReward(S1);
    Wait(6);
    Tap("dramaRanklist/btnClose");
    // These 30 seconds alone would exceed the limit, but time does not run while the list is
    // closed.
    Wait(30);
    Game().dramaRanklistCtrl->ShowTab_NoReward(S1);
    // The log line shows that the first request is still being received, so reopening the list
    // joins it.
    EXPECT_THAT(logged, testing::Contains(HasSubstr("正在接收")));
    EXPECT_TRUE(IsVisible("loader/objLoading"));
    // 6 and 3.9 seconds make 9.9, just under the limit of ten; the next 0.2 pass it.
    Wait(3.9);
    EXPECT_FALSE(IsVisible("btnReconnect"));
    Wait(0.2);
    EXPECT_TRUE(IsVisible("btnReconnect"));
}
