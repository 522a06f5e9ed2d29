/*
 * Follows a life from its end to the main menu: the settlement of points and records, the typed
 * epitaph, the award, the share and the way out. The first tests call Settlement and Epitaph
 * directly with small numbers; the others retire through the menus and tap what a player would.
 * The points are paid as the life ends, before the epitaph has been typed, and the award step can
 * only add to them. The buttons that leave the screen answer once the award has been dealt with.
 */
#include <filesystem>
#include <fstream>

#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "family/dating/DateCtrl.h"
#include "family/spouses/FereEvaluate.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Global.h"
#include "foundation/util/Util.h"
#include "life/game_over/Epitaph.h"
#include "life/game_over/GameOverTables.h"
#include "life/game_over/Settlement.h"
#include "support/LifeTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(SettlementTest, KeepsTheBestAndTheAverageAndCountsEachLifeInItsHighestTallies) {
    LocalSelfJsonData profile;
    // The averages come from the first figure: (100 + 300) / 2 = 200, while the record takes the
    // highest second figure, 500.
    Settlement::RecordLife(profile, {100, 500, 0});
    Settlement::RecordLife(profile, {300, 300, 60});
    EXPECT_EQ(profile.retireMoneyAvg, 200);
    EXPECT_EQ(profile.historicHighMoney, 500);
    // A life that ends in debt leaves the average at 200; counted as a third life it would have
    // pulled it far below zero.
    Settlement::RecordLife(profile, {-1e6, 0, -5});
    EXPECT_EQ(profile.retireMoneyAvg, 200);
    EXPECT_FALSE(profile.tag_unlockRollIdentity);

    // A hundred million counts in the top money tally alone, not in the two below it as well, and
    // it is this life that unlocks the roll.
    Settlement::RecordLife(profile, {1e8, 1e8, 1000});
    EXPECT_TRUE(profile.tag_unlockRollIdentity);
    EXPECT_THAT((std::array{profile.millionaireTime, profile.multimillionaireTime, profile.oneHundredMillion}),
                ElementsAre(0, 0, 1));
    // Four lives, with reputations of 0, 60, -5 and 1000, leave just two marks here, so a low
    // reputation may count in no tally at all.
    EXPECT_THAT((std::array{profile.LegendsTime, profile.wellKnownTime, profile.littleFameTime, profile.unknownTime}),
                ElementsAre(0, 1, 0, 1));
}

TEST(SettlementTest, PointsComeFromTheRowReachedAndRoundToEven) {
    const std::vector<OverTalentPData> rows{{.judgeValue = 0, .point = 3}, {.judgeValue = 1000, .point = 10}};
    // Below the first row the result is 1, and the factor of 5 does not raise it.
    EXPECT_EQ(Settlement::GetSciencePoint(rows, -1, 5), 1);
    EXPECT_EQ(Settlement::GetSciencePoint(rows, 999, 1), 3);
    // 10 * 1.25 = 12.5, which rounds to the even 12 and not up to 13.
    EXPECT_EQ(Settlement::GetSciencePoint(rows, 1000, 1.25), 12);
    // 3 * 1.5 = 4.5 gives 4, while 5 * 1.5 = 7.5 gives 8: halves go to the even neighbour in both
    // directions.
    EXPECT_EQ(Settlement::RaisePoints(3, 1, 50), 4);
    EXPECT_EQ(Settlement::RaisePoints(5, 1, 50), 8);
    // Rounding comes last: 5 * 2 * 1.5 = 15, where rounding 7.5 first and then doubling would give
    // 16.
    EXPECT_EQ(Settlement::RaisePoints(5, 2, 50), 15);
}

TEST(EpitaphTest, AgeRemarkAndSpeakers) {
    Random::Force({2, 2, 0.2, 4});
    EXPECT_EQ(Epitaph::DrawAgeAtDeath(60, 0), 80);
    // With 10 or 9 as the second argument the age drops to 61, which is still above the 60 that
    // was passed in.
    EXPECT_EQ(Epitaph::DrawAgeAtDeath(60, 10), 61);
    EXPECT_EQ(Epitaph::DrawAgeAtDeath(60, 9), 61);
    EXPECT_THAT(Epitaph::DrawSpeakers(5), ElementsAre(4, 3));
    // With only two to choose from, both speak.
    EXPECT_THAT(Epitaph::DrawSpeakers(2), ElementsAre(0, 1));

    // Codes count from one, and a limit belongs to the row it opens: 9 is still 1 and 10 is
    // already 2. Below the first limit the first code holds, above the last one the last.
    for (const auto& [reputation, code] : {std::pair{-1, 1}, {9, 1}, {10, 2}, {9999, 3}}) {
        EXPECT_EQ(Epitaph::GetRemarkCode({0, 10, 20}, reputation), code) << reputation;
    }
}

class GameOverTest : public LifeTest {
protected:
    // Retires with that fortune, which is worth 1,400 points at a million.
    void Retire(double money = 1e6) {
        StartLife();
        Life().money = money;
        Tap("game/btnMenu");
        Tap("gameMenu/btnRetire");
        Tap("earlyRetirement/btnOK");
    }

    // Cuts the typing short, so that the award can be used at once. It takes both taps.
    void SkipTyping() {
        Tap("skipArea");
        Tap("skipArea");
    }
};

TEST_F(GameOverTest, TheLifeIsSettledBeforeTheEpitaphIsTypedAndANameIsNeverMarkup) {
    // The name holds a closing colour tag, which would end the red early if it were not made
    // literal.
    Profile().name = "a/</color>";
    Retire();
    // 180 points were there before this life. The sum is already complete here, although the OK
    // button cannot yet be tapped.
    EXPECT_EQ(Profile().talentPoint, 180 + 1400);
    EXPECT_EQ(Profile().cumulationMoney, 1e6);
    EXPECT_EQ(TextOf("base_text"), "<color=#9F2B2BFF>" + ui::Literal(Profile().name) + "</color>");
    EXPECT_FALSE(CanTap("Ok_Button"));

    // Lets the typing run to its own end, without the skipping that the other tests use.
    WaitUntil([this] { return IsVisible("award"); });
    EXPECT_THAT(TextOf("base_text"), HasSubstr("安分守己"));
    Tap("award/objBtn_GetAtOnce");
    // A reputation set this late must still be gone after OK, which clears the life before the
    // main scene loads.
    Life().SetReputationToTarget(5);
    Tap("Ok_Button");
    EXPECT_EQ(Life().GetReputation(), 0);
    WaitUntil([] { return GameDataController::sceneType == SceneType::Main; });
}

TEST_F(GameOverTest, ALifeIsSettledOnceHoweverOftenItIsEnded) {
    Retire();
    // Both ways of ending a life are called on one that is already settled. A second settlement
    // would show as 2,800 points and two million.
    Game().GameOver();
    Game().AheadRetired();
    EXPECT_EQ(Profile().talentPoint, 180 + 1400);
    EXPECT_EQ(Profile().cumulationMoney, 1e6);
}

TEST_F(GameOverTest, OnlyADevotedSpouseSpeaksAndNotEveryTime) {
    StartLife();
    FerePersonBase& fere = *Game().dateCtrl->dicFere.at(1001);
    const FereEvaluate& remarks = *FereEvaluateDBModel::Instance().Get(1001);
    struct Case {
        int favour;
        bool married;
        double draw;
        std::string key;
    };
    // At a favour of 100 the marriage decides between the spouse's words and those of a divorce,
    // and 99 has words of its own. A draw of 30 still speaks and 31 does not; a favour of 98 is
    // silent even at 0.
    for (const Case& c : {Case{99, false, 30, remarks.canfereContent},
                          {100, true, 0, remarks.fereContent},
                          {100, false, 0, remarks.divorceContent},
                          {100, true, 31, ""},
                          {98, false, 0, ""}}) {
        fere.curGoodFeeling = c.favour;
        fere.tag_Marry = c.married;
        // The spouse's draw is the second one that Write makes, so a value for the first has to
        // come before it.
        Random::Force({1, c.draw});
        const std::string epitaph = Epitaph::Write();
        // An empty key stands for silence, which is checked by the absence of the line that goes
        // with a spouse's words.
        if (c.key.empty()) {
            EXPECT_THAT(epitaph, testing::Not(HasSubstr(Util::ToLanguageText("tx_code_overHome"))));
        } else {
            EXPECT_THAT(epitaph, HasSubstr(Util::ToLanguageText(c.key)));
        }
    }
}

TEST_F(GameOverTest, AnAwardIsTripledOnceAndNotBeyondTheDailyLimit) {
    Profile().freeWatchTicket = 5;
    // Two of the day's three are used, so the screen offers one more. The five tickets make sure
    // that a lack of tickets is not what disables the button later.
    Profile().doublePointTimes_AD = 2;
    Retire();
    SkipTyping();
    EXPECT_EQ(TextOf("award/txSurplus"), "(1/3)");
    Tap("award/objBtn_FreeTicket");
    EXPECT_EQ(TextOf("txTitlePoiont"), "4200");
    // Tripled means 1400 * 3 = 4200 in all: the 1,400 paid at the settlement are part of it, not
    // added on top.
    EXPECT_EQ(Profile().talentPoint, 180 + 4200);
    EXPECT_FALSE(CanTap("award/objBtn_FreeTicket") || CanTap("award/objBtn_AD"));

    // The next life on the same day finds the limit reached, with tickets still in hand.
    Retire();
    SkipTyping();
    EXPECT_FALSE(CanTap("award/objBtn_FreeTicket") || CanTap("award/objBtn_AD"));
    Tap("award/objBtn_GetAtOnce");
}

// A life with honours has a pair of OK and share of its own. A share's picture leaves out only those two.
TEST_F(GameOverTest, EachLifeHasItsPairOfButtonsWhichOnlyAShareHides) {
    for (const bool honours : {false, true}) {
        StartLife();
        // One achievement in this life is enough to bring up the other pair of buttons; it has to
        // be recorded before the retirement.
        if (honours) GameDataController::Instance().RecordAchievement(1001);
        Tap("game/btnMenu");
        Tap("gameMenu/btnRetire");
        Tap("earlyRetirement/btnOK");
        SkipTyping();
        Tap("award/objBtn_GetAtOnce");
        const std::string pair = honours ? "objBtns_ACM/" : "objBtns_NoACM/";
        EXPECT_FALSE(IsVisible(honours ? "objBtns_NoACM" : "objBtns_ACM")) << honours;

        Tap(pair + "Share_Button");
        // The names are given without their pair here, so neither pair may show while the picture
        // is taken.
        EXPECT_FALSE(IsVisible("Ok_Button") || IsVisible("Share_Button")) << honours;
        EXPECT_TRUE(CanTap("btnDetail")) << honours;
        Wait(2);
        Tap("hint_UI/btnClose");  // what became of the picture
        // The pair has to come back after the picture, or the player could not leave the screen.
        EXPECT_TRUE(CanTap(pair + "Share_Button")) << honours;
        Tap(pair + "Ok_Button");
        WaitUntil([] { return GameDataController::sceneType == SceneType::Main; });
    }
}

// Whatever the desktop does with the picture, which may be nothing at all, the game tells whether it was kept, and
// where.
TEST_F(GameOverTest, AShareTellsWhereItsPictureWasKept) {
    const std::filesystem::path cache = std::filesystem::path(saveFolder.Path()) / "cache";
    const std::string kept = Util::ToLanguageText("tx_share_kept", (cache / "shared img.png").string());
    const std::string lost = Util::ToLanguageText("tx_share_notKept");
    const struct {
        const char* screen;
        bool cacheIsAFile;
        const std::string& told;
    } cases[] = {{"picture", false, kept}, {"", false, lost}, {"picture", true, lost}};
    Retire();
    SkipTyping();
    Tap("award/objBtn_GetAtOnce");
    for (const auto& c : cases) {
        device.screen = c.screen;
        // Clears what the case before left behind, whether folder or file, so that an old picture
        // cannot pass for a new one.
        std::filesystem::remove_all(cache);
        // A plain file in the folder's place makes the writing fail even though there is a
        // picture.
        if (c.cacheIsAFile) std::ofstream(cache) << "not a folder";
        Tap("objBtns_NoACM/Share_Button");
        Wait(2);
        EXPECT_EQ(TextOf("hint_UI/text"), CleanHintText(c.told)) << c.screen << c.cacheIsAFile;
        // Only the failed write is logged as an error. An empty screen is told to the player and
        // nothing more.
        EXPECT_EQ(TakeErrors().size(), c.cacheIsAFile ? 1U : 0U);
        Tap("hint_UI/btnClose");
        EXPECT_TRUE(CanTap("objBtns_NoACM/Share_Button"));
    }
    // Of the three shares only the one that was kept is handed to the desktop.
    EXPECT_EQ(device.openedUrls.size(), 1U);
}

TEST_F(GameOverTest, TheFirstLifeIsGuidedOutWithoutOffersOrSharing) {
    // No finished round and no stored guide key are what make this count as the first life.
    Profile().allRound = 0;
    PlayerPrefs::DeleteKey("talent_guid");
    Retire();
    SkipTyping();
    // Until the guide has been stepped on, OK is locked, and the share does not show at all.
    EXPECT_FALSE(CanTap("Ok_Button") || IsVisible("Share_Button"));
    Tap("gameOver/guide/btnNext");
    EXPECT_FALSE(IsVisible("award/objBtn_AD"));
    Tap("award/objBtn_GetAtOnce");
    EXPECT_FALSE(CanTap("btnDetail"));
    Tap("Ok_Button");
    // Leaving raises the flags of the two guides that follow in the menu.
    EXPECT_TRUE(Global::tag_talentGuid && Global::tag_signIn7Guid);
}

}  // namespace
