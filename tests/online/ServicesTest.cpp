/*
 * Checks the services around the game: analytics, server time, location, announcements and
 * sharing. Faked web replies, waits and device calls go in, and the tests look at the journal
 * file, the values handed to listeners, the shared state or the screen. Several services send
 * their first request when their instance is created, so a test may answer one that it never asked
 * for. A bad reply must leave a failure value, the last good value or an empty text.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "online/OnlineConfig.h"
#include "online/analytics/CrashReportController.h"
#include "online/analytics/Journal.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/ThirdPluginsInit.h"
#include "online/analytics/Track.h"
#include "online/announcements/AnnouncementManager.h"
#include "online/services/CommonPlace.h"
#include "online/services/LocationByIP.h"
#include "online/sharing/ShareCtrl.h"
#include "support/EngineTest.h"

using nlohmann::json;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

// The journal's lines whose `field` has that value.
std::vector<json> Reported(const char* field, const char* value) {
    std::vector<json> found;
    std::ifstream file(Journal::Path());
    for (std::string line; std::getline(file, line);) {
        // An entry without the field counts as an empty value, so lines of another kind are passed
        // over. A line that is not JSON throws and fails the test.
        if (const json entry = json::parse(line); entry.value(field, "") == value) found.push_back(entry);
    }
    return found;
}

}  // namespace

using Analytics = EngineTest;

TEST_F(Analytics, AnEventCarriesTheChannelAndTheLevelOfItsMoment) {
    ThirdPluginsInit::Init();
    PlayerPrfsTools::PlayData.talent_level = 7;
    PlayerPrfsTools::PlayData.diamond = 30;
    // The event takes the count from the profile as it stands and subtracts nothing: it reports
    // 30, not 10. A caller therefore has to change the profile before reporting.
    Track::Spent(Track::Resource::Diamond, 20, "兑换");
    EXPECT_EQ(Reported("event", "resource_change").at(0)["properties"], json::parse(R"({"channel":"desktop","level":7,
        "resource_type":"diamond","change_type":"消耗","change_num":20,"cur_count":30,"change_reason":"兑换"})"));
}

TEST_F(Analytics, EachPauseReportsTheSecondsSinceTheLast) {
    ThirdPluginsInit::Init();
    // Fractions are dropped, so 5.5 is reported as 5. The count starts again at each pause: the
    // second report says 2, not the 7 of both waits together.
    for (const double seconds : {5.5, 2.0}) {
        Wait(seconds);
        runtime.SetPaused(true);
        runtime.SetPaused(false);
    }
    const auto logouts = Reported("event", "logout");
    EXPECT_EQ(logouts.at(0)["properties"]["online_time"], 5);
    EXPECT_EQ(logouts.at(1)["properties"]["online_time"], 2);
}

TEST_F(Analytics, ErrorsAreReportedAndTheJournalStaysBounded) {
    CrashReportController::Instance();
    Frames();
    // The byte 0xff is not valid UTF-8, which nlohmann::json refuses to write by default, yet the
    // error must still reach the journal as a readable line.
    Log::Error("broken \xff");
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(Reported("call", "error").size(), 1U);

    // About three million bytes are sent, far above the bound. Asking for the size of the second
    // file throws if it does not exist, so the journal must also have been moved on at least once.
    for (int i = 0; i < 300; ++i) StatsSDKInit::SendEvent("long", std::string(10'000, 'x'));
    EXPECT_LT(std::filesystem::file_size(Journal::Path()) + std::filesystem::file_size(Journal::Path() + ".1"),
              1'100'000U);
}

class ServerTime : public EngineTest {
protected:
    ServerTime() {
        // Members are built before this body runs, so the listener and the list are ready when the
        // subscription is made.
        CommonPlace::Instance().getOnlineTimeRegister.Subscribe(listener,
                                                                [this](DateTime time) { heard.push_back(time); });
    }

    Tracked listener;
    std::vector<DateTime> heard;
};

TEST_F(ServerTime, IsTheReplysMillisecondsInUtc8OrTheFailureValue) {
    const DateTime none = DateTime::MinValue();
    const std::pair<engine::WebResponse, DateTime> cases[] = {
        {{200, "t=0"}, {1970, 1, 1, 8}},
        {{200, "t=1767585600000\n"}, {2026, 1, 5, 12}},
        {{200, "t="}, none},
        {{200, "t=soon"}, none},
        {{500, "t=0"}, none},
        {{200, "t"}, none},
    };
    for (const auto& [reply, expected] : cases) {
        // The first pass answers the request made when the service was created. Each later pass
        // answers the one from the end of the pass before.
        web.Answer("time5a", reply);
        Frames();
        // The exchange empties the list, so each reply must bring exactly one time.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(expected)) << reply.body;
        CommonPlace::Instance().GetOnlineTime();
    }
    // Of all the replies, the one without an equals sign is the only one that logs an error.
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("t")));
}

TEST_F(ServerTime, FailsAfterFiveSilentSecondsAndAtOnceWithoutANetwork) {
    Wait(4.9);
    EXPECT_TRUE(heard.empty());
    // The two waits come to 5.1 seconds, just past the limit.
    Wait(0.2);
    EXPECT_THAT(heard, ElementsAre(DateTime::MinValue()));

    OnlineConfig::Instance().server_host = "example.org";
    web.online = false;
    CommonPlace::Instance().GetOnlineTime();
    // No frame runs between the call and this check, so the failure must be told within the call
    // itself.
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_TRUE(web.pending.empty());
}

using Location = EngineTest;

TEST_F(Location, AsksByTheEncodedAddressAndKeepsTheLastGoodProvince) {
    // Plays both steps of a look-up, first the device's address and then its place. It returns the
    // part of the second request's URL from the question mark up to the key.
    const auto lookUp = [&](const engine::WebResponse& address, const std::string& place) {
        Frames(3);
        web.Answer("/ip", address);
        Frames(2);
        const std::string asked = web.pending.front().request.url;
        web.Answer("/location/ip", {200, place});
        Frames(2);
        return asked.substr(asked.find('?'), asked.find("&ak=0") - asked.find('?'));
    };
    LocationByIP& location = LocationByIP::Instance();
    // Only the first line of the reply is used, and its colons, ampersand and equals sign are
    // encoded. Unencoded, the ampersand would start a parameter of its own.
    EXPECT_EQ(lookUp({200, "::1&ak=x\r\nmore"}, R"({"content":{"address_detail":{"province":"浙江省"}}})"),
              "?ip=%3A%3A1%26ak%3Dx");
    location.LookUp();
    // Without an address the place is still asked for, with an empty ip. This reply names no
    // province, so the earlier one stays.
    EXPECT_EQ(lookUp({503, "busy"}, R"({"status":1})"), "?ip=");
    EXPECT_EQ(LocationByIP::currentLocation, "浙江省");
}

// An answer that is not a success, such as a redirect that is not followed, tells nothing, however readable its body.
TEST_F(Location, NeitherItNorTheServersVersionIsTakenFromAnAnswerThatIsNotASuccess) {
    const std::string before = LocationByIP::currentLocation;
    LocationByIP::Instance();
    Frames(3);
    web.Answer("/ip", {200, "1.2.3.4"});
    Frames(2);
    // The count of 1 proves that the request was really made; otherwise an unchanged location
    // would say nothing.
    EXPECT_EQ(web.Answer("/location/ip", {302, R"({"content":{"address_detail":{"province":"浙江省"}}})"}), 1U);
    runtime.Persistent().StartRoutine(AnnouncementManager::GetVisonMsg());
    Frames(2);
    EXPECT_EQ(web.Answer("/version", {302, R"({"version":"9.9.9"})"}), 1U);
    Frames(2);
    EXPECT_EQ(LocationByIP::currentLocation, before);
    EXPECT_EQ(AnnouncementManager::Net_version, AnnouncementManager::kUnknownVersion);
}

class Announcements : public EngineTest {
protected:
    void Open(int type, const std::string& reply) {
        // A second call in the same test replaces the board, so no text from the earlier notice
        // can be mistaken for the new one.
        if (board) board->Destroy();
        board = &Spawn<AnnouncementManager>("board");
        board->SetAnnouncementType(type);
        board->ShowAnnouncement();
        Frames();
        web.Answer("/notices", {200, reply});
        Frames(2);
    }

    Handle<AnnouncementManager> board;
    // The UTF-8 byte order mark, which the board expects ahead of the JSON.
    const std::string mark = "\xEF\xBB\xBF";
    const std::string notices = R"({"notice":[{"title":"old"},{"title":"<b>new</b>","titleUpdate":"update"}]})";
};

TEST_F(Announcements, VersionsCompareAsNumbers) {
    AnnouncementManager::Net_version = "1.2.10";
    // Compared as text, 1.2.9 would come after 1.2.10. The 99 in 1.1.99 must not outweigh the
    // smaller middle number.
    for (const char* older : {"1.2.9", "1.1.99", "0.9.99"}) EXPECT_TRUE(AnnouncementManager::CheckVersion(older));
    for (const char* other : {"1.2.10", "1.3.0", "2.0.0"}) EXPECT_FALSE(AnnouncementManager::CheckVersion(other));
    for (const char* bad : {"1.2", "1.x.0"}) EXPECT_ANY_THROW(AnnouncementManager::CheckVersion(bad));
}

TEST_F(Announcements, ShowTheLastNoticeOfTheirType) {
    Open(AnnouncementManager::kOrdinaryNotice, mark + notices);
    EXPECT_TRUE(TextOf("txNoticeTitle").find("new") != std::string::npos);
    EXPECT_FALSE(CanTap("update_Btn"));

    Open(AnnouncementManager::kUpdateNotice, mark + notices);
    EXPECT_THAT(TextOf("txNoticeTitle"), testing::HasSubstr("update"));
    Tap("update_Btn");
    EXPECT_THAT(device.openedUrls, ElementsAre(EndsWith("/store")));

    const std::string deep = mark + R"({"notice":[)" + std::string(100'000, '[') + std::string(100'001, ']') + "}";
    // The first entry is the valid list without its mark, and the last is balanced JSON that is
    // nested too deeply. All of them must leave the title empty.
    for (const std::string& unreadable : {notices, std::string("x"), mark + R"({"notice":[]})", deep}) {
        Open(AnnouncementManager::kOrdinaryNotice, unreadable);
        EXPECT_EQ(TextOf("txNoticeTitle"), "");
    }
}

using Sharing = EngineTest;

TEST_F(Sharing, TakesThePictureWhileTheButtonsAreAway) {
    // The two hooks write down what the screen shows, and the faked picture carries that word. The
    // file therefore tells whether it was taken between the hooks.
    struct Screen : ui::Node {
        Screen(Node* parent, std::string name, FakeDevice& device) : Node(parent, std::move(name)), device(device) {}
        void BeforeShare() { device.screen = "bare"; }
        void AfterShare() { device.screen = "buttons"; }
        FakeDevice& device;
    };
    ShareCtrl::Share(Spawn<Screen>("screen", device));
    Wait(1);

    std::string picture;
    std::ifstream(saveFolder.Path() + "/cache/shared img.png") >> picture;
    EXPECT_EQ(picture, "bare");
    EXPECT_EQ(device.screen, "buttons");
    // The file name has a space, which must be encoded in the address though not on the disk.
    EXPECT_THAT(device.openedUrls, ElementsAre("file://" + saveFolder.Path() + "/cache/shared%20img.png"));
}
