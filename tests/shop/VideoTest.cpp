/*
 * Plays videos through the offer's own buttons or by calling ADManager's placements directly, then
 * checks what was paid, which flags are still raised and how often the service was asked. The
 * fixture opens the diamond offer from the main menu before a test body runs. Tests steer the
 * ShadowPlay service through its behaviour fields, which must be set before the tap or call they
 * are meant to affect. Requests stay pending in global flags, so a video left early in one step
 * can still change what a later step pays.
 */
#include <fstream>

#include "foundation/player/Global.h"
#include "foundation/util/Util.h"
#include "online/analytics/Journal.h"
#include "shop/ads/ADManager.h"
#include "shop/ads/VideoCooldown.h"
#include "shop/offers/WatchADAddMoney.h"
#include "support/LifeTest.h"

namespace {

using Outcome = ShadowPlay::Outcome;

class VideoTest : public LifeTest {
protected:
    VideoTest() {
        Wait(1);
        Tap("main/btnDiamondOffer");
    }

    static ShadowPlay& Service() { return ADManager::Instance().video; }

    void Ask() { Tap("watchADGetDiamond/btn"); }
    // The half second beyond the video's length leaves frames for the reward to arrive before a
    // test looks at the result.
    void WatchToTheEnd() { Wait(ShadowPlay::kSeconds + 0.5); }
    void LeaveEarly() {
        Wait(1);
        Tap("video/btnLeave");
        Wait(0.5);
    }
};

TEST_F(VideoTest, PaysEightTimesADayAndReportsEachOnce) {
    for (int i = 0; i < 8; ++i) {
        Ask();
        WatchToTheEnd();
        EXPECT_EQ(TextOf("getDiamondHint/textValue"), "20");
        Tap("getDiamondHint/btnOK");
    }
    EXPECT_EQ(TextOf("watchADGetDiamond/txSurplus"), "(0/8)");
    // The ninth request of the day gets the hint instead of a video. The full wait that follows
    // gives a wrongly started video time to pay, which would show as 180 instead of 8 x 20 = 160.
    Ask();
    EXPECT_EQ(TextOf("objHint/txHint"), CleanHintText(Util::ToLanguageText("tx_code_maxADGetDiamondTip")));
    WatchToTheEnd();
    EXPECT_EQ(TextOf("main/txDiamond"), "160");

    std::ifstream journal(Journal::Path());
    int ended = 0;
    // Counts lines rather than occurrences: the comparison adds 1 for a line that holds the text,
    // however often it does.
    for (std::string line; std::getline(journal, line);) ended += line.find("ad_end") != std::string::npos;
    EXPECT_EQ(ended, 8);
}

TEST_F(VideoTest, LeavingEarlyPaysOnlyOnTheNetworksThatRewardOnClose) {
    const std::pair<const char*, double> cases[] = {
        {"Other", 0}, {"Tiktok Ads", 20}, {"tiktok ads", 0}, {"Tencent Ads", 20}};
    for (const auto& [network, paid] : cases) {
        // Emptied in each round, so the expected value is what this network alone paid.
        Profile().diamond = 0;
        Service().behaviour.network = network;
        // A payout in the previous round leaves its popup open, which has to go before the offer
        // can be tapped again.
        Reach("watchADGetDiamond/btn");
        Ask();
        LeaveEarly();
        EXPECT_EQ(Profile().diamond, paid) << network;
    }
    // The network is still the last of the table, one that pays on close. The purse holds 20 from
    // that round, so a single payment makes 40, while paying for both the reward and the close
    // would make 60.
    Reach("watchADGetDiamond/btn");
    Ask();
    WatchToTheEnd();
    EXPECT_EQ(Profile().diamond, 40) << "the reward and the close together pay once";
}

TEST_F(VideoTest, AnUnrewardedVideoIsPaidWithTheNextButNeverInAnotherScene) {
    Ask();
    LeaveEarly();
    // The change of scene separates the two requests: the diamonds asked for in the menu stay
    // unpaid when the cash video ends in the game.
    StartLife();
    const double cash = Life().money;
    ADManager::Instance().WatchAdAddMoney_Game();
    WatchToTheEnd();
    EXPECT_GT(Life().money, cash);
    EXPECT_EQ(Profile().diamond, 0);

    DismissPopups();
    // Now both requests are made in the game scene, so the finished cash video also settles the
    // diamond video that was left early, and 0 becomes 20.
    ADManager::Instance().ADGetDiamond();
    LeaveEarly();
    ADManager::Instance().WatchAdAddMoney_Game();
    WatchToTheEnd();
    EXPECT_EQ(Profile().diamond, 20);
}

TEST_F(VideoTest, EachPlacementOfALifeReachesItsOwnFeature) {
    StartLife();
    const struct {
        void (ADManager::*placement)();
        // A reference, so that reading it after the video gives the live value and not a copy from
        // when the table was built.
        const int& counter;
        int change;
    } cases[] = {{&ADManager::ShowADOnGetPackRoom, GameDataController::getPackRoomTime, -1},
                 {&ADManager::ShowADOnRefeshFere, GameDataController::refeshFereTime, -1},
                 {&ADManager::ShowADOnRefeshShop, GameDataController::refeshShopTime, -1},
                 {&ADManager::ShowRetireADAtOnce, Life().year_Max, 5}};
    for (const auto& c : cases) {
        const int before = c.counter;
        (ADManager::Instance().*c.placement)();
        WatchToTheEnd();
        EXPECT_EQ(c.counter - before, c.change);
    }
}

TEST_F(VideoTest, EachPlacementOfTheMenuReachesItsOwnFeature) {
    ADManager::Instance().ShowAddPlayTime_Drama();
    WatchToTheEnd();
    EXPECT_EQ(Profile().dramaADcount, 1);
    // Both counts are checked after each of the two videos, so a reward that reaches the wrong
    // feature shows at once.
    EXPECT_EQ(Profile().heirloomADBoxTime, 0);
    ADManager::Instance().RollHeirloomADBox();
    WatchToTheEnd();
    EXPECT_EQ(Profile().dramaADcount, 1);
    EXPECT_EQ(Profile().heirloomADBoxTime, 1);
}

TEST_F(VideoTest, ATicketForRoomsSettlesTheVideoThatWasLeftEarly) {
    StartLife();
    Profile().freeWatchTicket = 1;
    const int rooms = Life().item_MaxCount;
    ADManager::Instance().ShowADOnGetPackRoom();
    LeaveEarly();
    Game().ShowPage(TabType_Normal::Martket);
    Tap("btnBuyRoom");
    Tap("m_BuyPackRoom/btnFreeTicket");
    // A later video in the same scene pays what is still pending. Had the ticket left the room
    // request standing, this one would grant rooms again and the rise would be more than 20.
    ADManager::Instance().ADGetDiamond();
    WatchToTheEnd();
    EXPECT_EQ(Life().item_MaxCount, rooms + 20);
}

TEST_F(VideoTest, ALifeThatHasEndedIsNotExtended) {
    StartLife();
    const int retirementAge = Life().year_Max;
    ADManager::Instance().ShowRetireADAtOnce();
    LeaveEarly();
    // The life ends while its request for more years is pending. The next video still pays its own
    // 20 diamonds, but the retirement age must stay as it was.
    Game().AheadRetired();
    ADManager::Instance().ADGetDiamond();
    WatchToTheEnd();
    EXPECT_EQ(Profile().diamond, 20);
    EXPECT_EQ(Life().year_Max, retirementAge);
}

TEST_F(VideoTest, ARewardWhosePanelIsGoneOnlyLowersItsFlag) {
    // Raises the flags of the placements ordered before HeirloomBox and lowers the rest, so that
    // one finished video finds many requests to settle while the game is still in the menu.
    for (const PlacementData& data : PlacementData::All()) data.flag = data.placement < Placement::HeirloomBox;
    Global::tag_refeshFereAD = Global::tag_DoubelSciencePointAD = Global::tag_avoidAD = true;
    Ask();
    WatchToTheEnd();
    EXPECT_EQ(Profile().diamond, 20);
    for (const PlacementData& data : PlacementData::All()) EXPECT_FALSE(data.flag) << data.eventName;
}

TEST_F(VideoTest, RetriesThreeTimesAndThenWaitsToBeAsked) {
    Service().behaviour.hasVideos = false;
    const int before = Service().RequestCount();
    Ask();
    // The video loaded earlier still plays; it is the request for the next one that finds nothing.
    // After about 19 seconds only that request has been made, and 100 seconds later three retries
    // bring the count to 4.
    LeaveEarly();
    Wait(19);
    EXPECT_EQ(Service().RequestCount() - before, 1);
    Wait(100);
    EXPECT_EQ(Service().RequestCount() - before, 4);

    Service().behaviour.hasVideos = true;
    // Videos are available again, but nothing has been requested since the last retry. This tap
    // gets the hint and sets off a new request, which the frames below let finish before the next
    // tap.
    Ask();
    EXPECT_EQ(TextOf("objHint/txHint"), CleanHintText(Util::ToLanguageText("tx_code_NoadForShow")));
    Tap("objHint/btnOK");
    Frames(2);
    Ask();
    EXPECT_TRUE(IsVisible("video"));
}

TEST_F(VideoTest, GivesUpOnASilentServiceAfterTwentySeconds) {
    Service().behaviour.play = Outcome::StaysSilent;
    Ask();
    // Changed only after the silent play has begun, so the second tap fails to show a video
    // because the first is still being waited for, not because the service is silent.
    Service().behaviour.play = Outcome::Succeeds;
    Wait(19);
    Ask();
    EXPECT_FALSE(IsVisible("video"));
    Wait(3);

    Service().behaviour.request = Outcome::StaysSilent;
    Ask();
    LeaveEarly();
    const int requests = Service().RequestCount();
    // Leaving took half a second after the tap, so this makes about 18.5 seconds of silence and a
    // new call must not send a second request. Four more seconds pass the limit of twenty, and
    // then it must.
    Wait(18);
    ADManager::Instance().ADGetDiamond();
    EXPECT_EQ(Service().RequestCount(), requests);
    Wait(4);
    ADManager::Instance().ADGetDiamond();
    EXPECT_EQ(Service().RequestCount(), requests + 1);
}

TEST_F(VideoTest, RecoversFromAServiceThatThrows) {
    Service().behaviour.play = Outcome::Fails;
    Ask();
    EXPECT_TRUE(Global::tag_diamondADReward);

    // Replacing the whole behaviour also returns play to its default, so this video shows and the
    // request is what fails. That withdraws the diamond request alone; the flag raised by hand
    // stays up.
    Service().behaviour = {.request = Outcome::Fails};
    Global::tag_avoidAD = true;
    Ask();
    LeaveEarly();
    EXPECT_FALSE(Global::tag_diamondADReward);
    EXPECT_TRUE(Global::tag_avoidAD);
}

TEST_F(VideoTest, WithNoVideoOnlyTheDialogThatAskedComesBack) {
    Service().behaviour.hasVideos = false;
    Ask();
    LeaveEarly();
    StartLife();
    WatchADAddMoney::instance->ShowMsg();
    Tap("watchADAddMoney/btnAD");
    EXPECT_EQ(TextOf("hint_UI/text"), CleanHintText(Util::ToLanguageText("tx_code_hasntCinemaTip")));
    Tap("hint_UI/btnClose");
    // Tap throws on a control that cannot be used, so this also proves that the dialog came back
    // when the hint closed.
    Tap("watchADAddMoney/btnClose");

    ADManager::Instance().RollHeirloomADBox();
    EXPECT_FALSE(IsVisible("watchADAddMoney"));
}

TEST_F(VideoTest, ReopeningTheOfferDoesNotShortenItsCooldown) {
    kDiamondCooldown.Store(30);
    // Moves the clock without running frames: 30 - 10 leaves 20 seconds. The six taps below take
    // only 0.12 seconds together, so the text must still read 20s in each round.
    clock.utc = clock.utc.AddSeconds(10);
    for (int i = 0; i < 3; ++i) {
        Tap("watchADGetDiamond/btnClose");
        Tap("main/btnDiamondOffer");
        EXPECT_EQ(TextOf("watchADGetDiamond/txCD"), "20s");
    }
    // With the taps, 19.62 of the 20 seconds are gone here, and 20.62 after the next wait.
    Wait(19.5);
    EXPECT_FALSE(CanTap("watchADGetDiamond/btn"));
    Wait(1);
    EXPECT_TRUE(CanTap("watchADGetDiamond/btn"));
}

}  // namespace
