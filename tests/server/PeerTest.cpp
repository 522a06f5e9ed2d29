#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/profile/ProfileJson.h"
#include "foundation/profile/StoredText.h"
#include "foundation/util/Util.h"
#include "life/hints/HintEvent.h"
#include "online/OnlineConfig.h"
#include "online/account/AccountCtrl.h"
#include "online/account/AuthController.h"
#include "online/account/DataController.h"
#include "online/account/SocialNetwork.h"
#include "online/account/UserData.h"
#include "online/announcements/AnnouncementManager.h"
#include "online/net/Frame.h"
#include "online/net/GameServer.h"
#include "online/net/NetManager.h"
#include "online/net/RankingListNationalData.h"
#include "online/services/LocationByIP.h"
#include "platform/services/HttpClient.h"
#include "support/GameTest.h"
#include "support/WebPeers.h"

// The game against servers of the test's own on free loopback ports: broken ones, and one standing in for another
// device. Each is bounded in what it sends, and each test in time.
namespace {

using nlohmann::json;

// A game server that answers heartbeats, and the messages that the test gives replies for.
class GamePeer {
public:
    GamePeer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) Take(socket);
        });
    }

    std::uint16_t Port() const { return server_.serverPort(); }
    long Heard(const std::string& name) const { return std::ranges::count(heard, name); }

    std::vector<std::string> heard;                                                          // message names, in order
    std::map<std::string, std::string> replies{{"heart_beat", R"(["heart_beat_rsp",{}])"}};  // by the message answered
    bool flood = false;  // the next connection gets frames as fast as it takes them
    std::int64_t flooded = 0;
    bool floodLeft = false;  // the game closed the flooded connection

private:
    void Take(QTcpSocket* socket) {
        const bool flooding = std::exchange(flood, false);
        auto reader = std::make_shared<FrameReader>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, reader] {
            reader->Append(socket->readAll().toStdString());
            while (const auto body = reader->Next()) {
                const std::string name = json::parse(*body).at(0);
                heard.push_back(name);
                if (const auto reply = replies.find(name); reply != replies.end())
                    socket->write(QByteArray::fromStdString(EncodeFrame(reply->second)));
            }
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, flooding] {
            floodLeft |= flooding;
            socket->deleteLater();
        });
        if (flooding) {
            const std::string frame = EncodeFrame(json{"heart_beat_rsp", std::string(30'000, 'x')}.dump());
            QByteArray frames;
            for (int i = 0; i < 32; ++i) frames += QByteArray::fromStdString(frame);
            Pour(socket, frames, flooded);
        }
    }

    QTcpServer server_;
};

// Sends each request to another service, by the same path: a server of the test's own in place of the one that the
// game's settings name.
struct Reroute : engine::Web {
    Cancel Send(const engine::WebRequest& request, std::function<void(engine::WebResponse)> answer) override {
        engine::WebRequest rerouted = request;
        const std::size_t path = request.url.find('/', request.url.find("//") + 2);
        rerouted.url = to + request.url.substr(path);
        return next->Send(rerouted, std::move(answer));
    }
    bool IsOnline() const override { return true; }

    std::string to;
    engine::Web* next = nullptr;
};

// The cloud's record of one account, written as HTTP does it: only over the copy that the writer names.
struct CloudPeer : WebPeer {
    CloudPeer() {
        answer = [this](const Request& request) {
            if (request.method == "GET") return Reply(200, record.value_or("null"), record ? Tag() : "");
            const auto match = request.headers.find("if-match");
            const auto noneMatch = request.headers.find("if-none-match");
            if (match == request.headers.end() && noneMatch == request.headers.end()) return ++refused[428], Reply(428);
            const bool current = match != request.headers.end() ? record && match->second == Tag() : !record;
            if (!current) return ++refused[412], Reply(412);
            Write(request.body);
            return Reply(200, {}, Tag());
        };
    }

    std::string Tag() const { return '"' + std::to_string(writes) + '"'; }
    void Write(std::string newRecord) {
        record = std::move(newRecord);
        ++writes;
    }

    std::optional<std::string> record;
    int writes = 0;
    std::map<int, int> refused;  // by status
};

}  // namespace

// Qt's side of the test, which must outlive the game.
struct QtSide {
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    platform::HttpClient http;
};

class Peers : protected QtSide, public GameTest {
protected:
    Peers() : GameTest(NotStarted{}) {
        OnlineConfig::Instance().server_port = std::to_string(game.Port());
        OnlineConfig::Instance().cloud_url = cloud.Url();
        web.passOn = &http;
        web.passOnPart = "/users/";
        StoreSeasonedProfile();
        StartUp();
        Reach("main/btnStart");
        Play(0.5);  // for the peers to take the connections made at start
    }

    // Game time passes while the peers work.
    void Play(double seconds) {
        for (int frame = 0; frame < seconds * 50; ++frame) {
            Frames();
            Poll();
        }
    }
    void PlayUntil(const std::function<bool()>& condition, double seconds = 15) {
        for (int frame = 0; !condition(); ++frame) {
            ASSERT_LT(frame, seconds * 50) << "it did not come in time";
            Frames();
            Poll();
        }
    }

    // Game time passes no faster than the wall's, so that the game's own time-outs leave the peer and the web
    // client's thread as much time as they would have in the game, however slow the build.
    void PlayInStep(const std::function<bool()>& condition) {
        constexpr auto kFrame = std::chrono::milliseconds(20);
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; !condition(); ++frame) {
            ASSERT_LT(frame, 60 * 50) << "it did not come in time";
            Frames();
            Poll();
            std::this_thread::sleep_until(start + frame * kFrame);
        }
    }

    // Signs in as "ann" on the account panel, the login's and the account's replies given by the test.
    void SignIn() {
        MainCtrl::instance->account->SetActive(true);
        Tap("account/btnLogin");
        Type("socialLogin/nameInput", "ann");
        Type("socialLogin/passwordInput", "word");
        Tap("socialLogin/btnOK");
        ASSERT_EQ(web.Answer("/social/login", {200, "token"}), 1U);
        Frames(3);
        ASSERT_EQ(web.Answer("/account", {200, json{{"id", "ann"}, {"name", "ann"}}.dump()}), 1U);
    }

    // Those hints of the account panel come, one after the other, and are closed.
    void ExpectHints(std::initializer_list<const char*> names) {
        for (const std::string name : names) {
            PlayUntil([this] { return IsVisible("objHint/txHint"); });
            EXPECT_EQ(TextOf("objHint/txHint"), CleanHintText(Util::ToLanguageText("tx_code_account_" + name)));
            Tap("objHint/btnOK");
        }
    }

    void OpenRankLists() {
        Tap("main/btnRanklist");
        Play(0.5);
    }
    // Lets the peer take what the game has sent, without game time passing: the game server's client sends on a
    // thread of its own, which a busy machine may keep waiting.
    void AwaitHeard(const std::string& name, long count) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (game.Heard(name) < count && std::chrono::steady_clock::now() < end) Poll();
    }

    GamePeer game;
    CloudPeer cloud;
};

TEST_F(Peers, ARankListWaitsOnlyWhileShownAndIsAskedForOnce) {
    OpenRankLists();
    Play(6);
    Tap("ranklists/tabLast");
    Play(30);
    EXPECT_TRUE(IsVisible("last/btnReconnect"));
    Tap("ranklists/tabNational");
    Tap("ranklists/btnClose");
    Play(60);
    OpenRankLists();
    AwaitHeard("get_user_ranklist_last", 2);
    EXPECT_EQ(game.Heard("get_user_ranklist"), 1);
    EXPECT_EQ(game.Heard("get_user_ranklist_last"), 2) << "the one that timed out is asked for again";
    Play(2.7);
    EXPECT_TRUE(IsVisible("national/objLoading"));
    Play(0.5);
    EXPECT_TRUE(IsVisible("national/btnReconnect"));
}

TEST_F(Peers, ARefusedListGoesOnWaitingUntilItsTimeOut) {
    game.replies["get_user_ranklist"] = R"(["get_user_ranklist_rsp",{"err":"busy","userNo":1,"ranklist":[{"No":1}]}])";
    OpenRankLists();
    PlayUntil([this] {
        return std::ranges::any_of(
            logged, [](const std::string& line) { return line.find("Rank jd analyze") != std::string::npos; });
    });
    Play(8);
    EXPECT_TRUE(IsVisible("national/objLoading"));
    Play(2);
    EXPECT_TRUE(IsVisible("national/btnReconnect"));
    EXPECT_FALSE(IsVisible("national/rows/0"));
}

TEST_F(Peers, ARequestMadeWhileConnectingGoesOutOnceConnected) {
    // A listener whose queue is full lets a connect hang until the test takes the connection that fills it.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof(address);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    const int filler = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(filler, reinterpret_cast<sockaddr*>(&address), size), 0);

    OnlineConfig::Instance().server_port = std::to_string(ntohs(address.sin_port));
    NetManager& client = NetManager::Instance();
    client.SocketQuit();
    runtime.Persistent().StartRoutine(client.InitSocket());
    Frames(2);
    ASSERT_TRUE(client.ifIsInit() && client.IsWaiting()) << "connecting";
    runtime.Persistent().StartRoutine(GameServer::RequestNationalList());
    Frames();

    const auto awaitReadable = [](int socket) {
        pollfd waiting{socket, POLLIN, 0};
        return poll(&waiting, 1, 10'000) == 1;
    };
    close(accept(listener, nullptr, nullptr));
    ASSERT_TRUE(awaitReadable(listener));
    const int connection = accept(listener, nullptr, nullptr);
    FrameReader reader;
    std::optional<std::string> body;
    while (!body && awaitReadable(connection)) {
        std::array<char, 4096> bytes{};
        const ssize_t count = read(connection, bytes.data(), bytes.size());
        if (count <= 0) break;
        reader.Append({bytes.data(), static_cast<std::size_t>(count)});
        body = reader.Next();
    }
    EXPECT_EQ(json::parse(body.value_or("[0]")).at(0), "get_user_ranklist");
    for (const int socket : {connection, filler, listener}) close(socket);
}

TEST_F(Peers, AServerThatFloodsTheGameWithFramesIsLeftAndTheListComesFromTheNextConnection) {
    game.flood = true;
    NetManager::Instance().SocketQuit();
    runtime.Persistent().StartRoutine(NetManager::Instance().InitSocket());
    PlayUntil([this] { return game.floodLeft; });
    EXPECT_LT(game.flooded, 64 << 20);

    game.replies["get_user_ranklist"] = R"(["get_user_ranklist_rsp",{"err":"ok","userNo":1,"ranklist":[{"No":1}]}])";
    Play(11);  // for the heartbeat to find the connection gone and make it again
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("game server: ")));
    OpenRankLists();
    PlayUntil([this] { return IsVisible("national/rows/0"); });
}

TEST_F(Peers, ARankListKeepsTheRowsThatTheServerHolds) {
    std::string rows = "{}";
    for (int row = 1; row < 10'000; ++row) rows += ",{}";
    game.replies["get_user_ranklist"] =
        R"(["get_user_ranklist_rsp",{"err":"ok","userNo":-1,"ranklist":[)" + rows + "]}]";
    ASSERT_LE(EncodeFrame(game.replies["get_user_ranklist"]).size(), kMaxFrameBytes);
    OpenRankLists();
    PlayUntil([this] { return IsVisible("national/rows/0"); });
    EXPECT_TRUE(IsVisible("national/rows/" + std::to_string(RankingListNationalData::kMaxRows - 1)));
    EXPECT_FALSE(IsVisible("national/rows/" + std::to_string(RankingListNationalData::kMaxRows)));
}

TEST_F(Peers, AnEndlessWebReplyIsGivenUp) {
    const struct {
        const char* start;
        bool bySize;  // else by time, since Qt tells nothing of a header until it has ended
    } cases[] = {{"HTTP/1.1 200 OK\r\n\r\n", true},
                 {"HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\n\r\n", true},
                 {"HTTP/1.1 200 OK\r\nX-Pad: ", false}};
    for (const auto& [start, bySize] : cases) {
        WebPeer peer;
        peer.endless = start;
        std::optional<engine::WebResponse> response;
        http.Send({peer.Url() + "/notice"}, [&](engine::WebResponse answer) { response = std::move(answer); });
        for (int wait = 0; !response && wait < 300'000; ++wait) Poll();
        ASSERT_TRUE(response) << start;
        EXPECT_EQ(response->status, 0);
        if (bySize) EXPECT_LT(peer.poured, 2 * platform::HttpClient::kMaxReplyBytes) << start;
    }
}

// This device read the cloud copy; another uploads newer progress; this one's next upload must not overwrite it.
TEST_F(Peers, AStaleUploadIsRefusedAndShownAsAConflictUntilThePlayerChooses) {
    const auto hints = [this](std::initializer_list<const char*> names) { ExpectHints(names); };
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    ASSERT_NO_FATAL_FAILURE(SignIn());
    hints({"syncSuccess"});

    profile.diamond = 10;
    DataController::AutoUploadUserData();
    PlayUntil([this] { return cloud.writes == 1; });
    Play(0.5);

    const LocalSelfJsonData own = profile;
    profile.diamond = 999;
    cloud.Write(UserData::FromProfile("ann", "other").ToJson());
    profile = own;

    profile.diamond = 20;
    DataController::AutoUploadUserData();
    PlayUntil([this] { return cloud.refused[412] == 1; });
    hints({"confilct"});
    EXPECT_EQ(UserData::FromJson(cloud.record.value()).diamond, 999);
    DataController::AutoUploadUserData();
    Play(1);
    EXPECT_EQ(cloud.refused[412], 1) << "no automatic upload until the player chooses";

    Tap("upLoad_Btn");
    Tap("m_Dealt/btnOK");
    PlayUntil([this] { return cloud.writes == 3; });
    hints({"uploadSuccess", "syncSuccess"});
    EXPECT_EQ(UserData::FromJson(cloud.record.value()).diamond, 20);
    EXPECT_EQ(cloud.refused[428], 0);
    DataController::AutoUploadUserData();
    PlayUntil([this] { return cloud.writes == 4; });
}

// The read failed, so the panel shows no copy and the player's upload asks nothing; the copy that he never saw stands.
TEST_F(Peers, AnUploadAfterAFailedReadOverwritesNoCopy) {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    const LocalSelfJsonData own = profile;
    profile.diamond = 999;
    cloud.Write(UserData::FromProfile("ann", "other").ToJson());
    profile = own;
    const auto answer = std::exchange(cloud.answer, [](const WebPeer::Request&) { return WebPeer::Reply(500); });
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ExpectHints({"syncFailed"});

    cloud.answer = answer;
    Tap("upLoad_Btn");
    EXPECT_FALSE(IsVisible("m_Dealt"));
    PlayUntil([this] { return cloud.refused[412] == 1; });
    ExpectHints({"uploadFailed"});
    EXPECT_EQ(cloud.writes, 1);
    EXPECT_EQ(UserData::FromJson(cloud.record.value()).diamond, 999);

    Tap("btnRefresh");
    ExpectHints({"syncSuccess", "confilct"});
    EXPECT_EQ(TextOf("dia_text"), "999");
}

// A server that sends the login, or the read of the cloud copy, to another host: the password and the token stay
// with it, the login shows its no-answer notice and the read its failed one, and nothing is kept.
TEST_F(Peers, ARedirectToAnotherHostTakesNeitherThePasswordNorTheTokenThere) {
    const auto redirected = [this](const std::function<void(const std::string& url)>& send) {
        std::atomic<std::uint16_t> port = 0;
        const HostileWeb origin([&port](HostileWeb::Talk& talk) {
            if (talk.Send("HTTP/1.1 307 -\r\nLocation: http://127.0.0.2:" + std::to_string(port) +
                          "/\r\nContent-Length: 0\r\n\r\n"))
                talk.Wait(std::chrono::seconds(10));
        });
        std::atomic<bool> told = false;
        const HostileWeb elsewhere(
            [&told](HostileWeb::Talk& talk) {
                told = talk.head.find("authorization:") != std::string::npos ||
                       talk.Receive(std::chrono::milliseconds(500)).find("word") != std::string::npos;
                talk.Send(WebPeer::Reply(200, "stolen", R"("1")"));
            },
            "127.0.0.2", origin.Port());
        port = elsewhere.Port();
        web.passOnPart = origin.Url();
        send(origin.Url());
        EXPECT_FALSE(elsewhere.reached);
        EXPECT_FALSE(told);
    };
    const auto hint = [](const char* name) {
        return CleanHintText(Util::ToLanguageText(std::string("tx_code_account_") + name));
    };

    redirected([this, &hint](const std::string& url) {
        OnlineConfig::Instance().social_url = url;
        MainCtrl::instance->account->SetActive(true);
        Tap("account/btnLogin");
        Type("socialLogin/nameInput", "ann");
        Type("socialLogin/passwordInput", "word");
        Tap("socialLogin/btnOK");
        PlayUntil([this] { return !TextOf("socialLogin/txProblem").empty(); });
        EXPECT_EQ(TextOf("socialLogin/txProblem"), Util::ToLanguageText("tx_login_noAnswer"));
        EXPECT_EQ(SocialNetwork::CurrentAccessToken(), "");
        Tap("socialLogin/btnClose");
        PlayUntil([this] { return IsVisible("objHint/txHint"); });
        EXPECT_EQ(TextOf("objHint/txHint"), hint("loginError"));
        Tap("objHint/btnOK");
    });
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("redirects to another origin")));

    web.passOnPart = "/users/";
    ASSERT_NO_FATAL_FAILURE(SignIn());
    PlayUntil([this] { return IsVisible("objHint/txHint"); });
    Tap("objHint/btnOK");
    redirected([this, &hint](const std::string& url) {
        OnlineConfig::Instance().cloud_url = url;
        Tap("account/btnRefresh");
        PlayUntil([this] { return IsVisible("objHint/txHint"); });
        EXPECT_EQ(TextOf("objHint/txHint"), hint("syncFailed"));
        EXPECT_FALSE(DataController::NetUserData);
        Tap("objHint/btnOK");
    });
}

TEST_F(Peers, ACloudCopyLargerThanTheServiceKeepsIsRefusedUnreadAndAWideOneCostsLittle) {
    const Watchdog watchdog(1LL << 30);
    ASSERT_NO_FATAL_FAILURE(SignIn());
    PlayUntil([this] { return IsVisible("objHint/txHint"); });
    Tap("objHint/btnOK");

    // The account panel reads the copy again, from a server of the test's own that holds nothing else.
    const auto read = [this](const std::string& record) {
        const std::string reply = WebPeer::Reply(200, record, R"("1")");
        const HostileWeb peer([&reply](HostileWeb::Talk& talk) {
            if (talk.Send(reply)) talk.Wait(std::chrono::seconds(30));
        });
        OnlineConfig::Instance().cloud_url = peer.Url();
        Memory::ResetPeak();
        const std::int64_t before = Memory::Resident();
        Tap("account/btnRefresh");
        PlayInStep([this] { return IsVisible("objHint/txHint"); });
        const std::int64_t cost = Memory::Peak() - before;
        const std::string hint = TextOf("objHint/txHint");
        Tap("objHint/btnOK");
        return std::pair(hint, cost);
    };
    const auto hint = [](const char* name) {
        return CleanHintText(Util::ToLanguageText(std::string("tx_code_account_") + name));
    };

    const auto [tooLarge, tooLargeCost] =
        read(json{{"udata", std::string(platform::HttpClient::kMaxReplyBytes - 1024, 'a')}}.dump());
    EXPECT_EQ(tooLarge, hint("syncFailed"));
    EXPECT_FALSE(DataController::NetUserData);
    EXPECT_LT(tooLargeCost, kMostBytes);

    std::string wide = "[0";
    while (wide.size() < CloudService::kMaxRecordBytes - 1024) wide += ",0";
    const auto [readable, wideCost] = read(R"({"udata":"a","x":)" + wide + "]}");
    EXPECT_EQ(readable, hint("syncSuccess"));
    EXPECT_EQ(DataController::NetUserData.value().udata, "a");
    EXPECT_LT(wideCost, kMostBytes);
}

// The replies that the game reads outside the cloud copy, each from a server of the test's own that answers one request
// and hangs up.
class Replies : public Peers {
protected:
    // The lookup of start-up finds no province.
    Replies() {
        web.Answer("/ip", {503, ""});
        Frames(3);
        web.Answer("/location", {503, ""});
    }

    // Sends the requests whose address holds `path` to a server that answers with that body, and runs `ask`, and
    // gives what it cost.
    std::int64_t Answer(const std::string& path, const std::string& body, const std::function<void()>& ask,
                        const std::function<bool()>& done) {
        const std::string reply = WebPeer::Reply(200, body);
        const HostileWeb peer([&reply](HostileWeb::Talk& talk) { talk.Send(reply); });
        reroute.to = peer.Url();
        reroute.next = &http;
        web.passOn = &reroute;
        web.passOnPart = path;
        logged.clear();
        Memory::ResetPeak();
        const std::int64_t before = Memory::Resident();
        ask();
        PlayInStep(done);
        Play(0.5);
        web.passOnPart = "/users/";
        web.passOn = &http;
        return Memory::Peak() - before;
    }

    void AskVersion() {
        AnnouncementManager::Net_version = AnnouncementManager::kUnknownVersion;
        runtime.Persistent().StartRoutine(AnnouncementManager::GetVisonMsg());
    }
    // As start-up does, for a version that it has read.
    void CheckVersion() { MainCtrl::instance->announcement->CheckAnnounment(); }
    void AskProvince() {
        LocationByIP::currentLocation.clear();
        LocationByIP::Instance().LookUp();
        PlayUntil([this] { return web.Answer("/ip", {200, "127.0.0.1\n"}) == 1; });
    }
    void AskAccount() { AuthController::Instance().SocialSignIn_Click("token"); }

    // A whole request has been answered and its answer read when the game's log says so: a routine that reads a reply
    // leaves a line, or a change.
    bool Logged(const std::string& text) const {
        return std::ranges::any_of(logged,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    Watchdog watchdog{1LL << 30};
    Reroute reroute;
};

// A version that the profile cannot hold made every later save fail; now it is refused as it is read.
TEST_F(Replies, AVersionTooLongToBeKeptIsRefusedAndTheProfileIsStillSaved) {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    profile.gameVersion = "0.0.0";
    const std::string huge = "0.0.1." + std::string(700'000, '7');
    Answer(
        "/version", json{{"version", huge}}.dump(), [this] { AskVersion(); },
        [this] { return Logged("the server's version is unknown"); });
    EXPECT_EQ(AnnouncementManager::Net_version, AnnouncementManager::kUnknownVersion);
    CheckVersion();

    profile.diamond = 4321;
    PlayerPrfsTools::SaveUserData();
    Play(0.5);
    const auto stored =
        FromJson<LocalSelfJsonData>(StoredText::GetReadData(preferences.values.at("LocalSaveData")).json);
    EXPECT_EQ(stored.diamond, 4321);
    EXPECT_EQ(stored.gameVersion, "0.0.0");

    // A version of the usual form is still taken, kept and saved.
    Answer(
        "/version", json{{"version", "0.0.2"}}.dump(), [this] { AskVersion(); },
        [] { return AnnouncementManager::Net_version == "0.0.2"; });
    CheckVersion();
    Reach("main/btnStart");
    Play(0.5);
    EXPECT_EQ(
        FromJson<LocalSelfJsonData>(StoredText::GetReadData(preferences.values.at("LocalSaveData")).json).gameVersion,
        "0.0.2");
}

// Millions of empty objects in one array, within the bound of a reply's body, each beside the one value that the game
// reads of that reply.
TEST_F(Replies, AWideReplyCostsLittleAndItsValueIsStillRead) {
    std::string wide = "[{}";
    while (wide.size() < platform::HttpClient::kMaxReplyBytes - 1024) wide += ",{}";
    wide += "]";
    const struct {
        const char* path;
        std::string body;
        std::function<void()> ask;
        std::function<bool()> read;
    } cases[] = {
        {"/version", R"({"wide":)" + wide + R"(,"version":"0.0.3"})", [this] { AskVersion(); },
         [] { return AnnouncementManager::Net_version == "0.0.3"; }},
        {"/notices", "\xEF\xBB\xBF{\"notice\":" + wide.substr(0, wide.size() - 1) + R"(,{"title":"last"}]})",
         [this] {
             if (MainCtrl::instance->announcement->IsActive()) MainCtrl::instance->announcement->SetActive(false);
             Spawn<AnnouncementManager>("board").SetActive(true);
         },
         [this] { return IsVisible("board/txNoticeTitle") && TextOf("board/txNoticeTitle") == "last"; }},
        {"/location/ip", R"({"content":{"address_detail":{"wide":)" + wide + R"(,"province":"浙江省"}}})",
         [this] { AskProvince(); }, [] { return LocationByIP::currentLocation == "浙江省"; }},
        {"/account", R"({"wide":)" + wide + R"(,"id":"ann","name":"ann"})", [this] { AskAccount(); },
         [] { return AuthController::hasLogin(); }},
    };
    // The first exchange starts the web client's own thread and buffers, which are no reply's cost.
    Answer(
        "/version", R"({"version":"0.0.1"})", [this] { AskVersion(); },
        [] { return AnnouncementManager::Net_version == "0.0.1"; });
    for (const auto& [path, body, ask, read] : cases) {
        SCOPED_TRACE(path);
        ASSERT_LT(body.size(), platform::HttpClient::kMaxReplyBytes);
        const std::int64_t cost = Answer(path, body, ask, read);
        EXPECT_LT(cost, kMostBytes) << path;
    }
}

TEST_F(Replies, NamesAndTheProvinceFromServersAreKeptCutAndClean) {
    // Each is sent with a mark that turns the text, a line break, a NUL, a zero-width space and a long tail.
    const auto hostile = [](std::size_t tail) {
        std::string text = "\\u202e甲\\n\\u0000\\u200b";
        for (std::size_t i = 0; i < tail; ++i) text += "長";
        return json::parse('"' + text + '"').get<std::string>();
    };
    std::string cut = "甲 ";
    for (int i = 0; i < 30; ++i) cut += "長";

    Answer(
        "/location/ip", json{{"content", {{"address_detail", {{"province", hostile((6 << 20) / 3)}}}}}}.dump(),
        [this] { AskProvince(); }, [] { return !LocationByIP::currentLocation.empty(); });
    EXPECT_EQ(LocationByIP::currentLocation, cut);

    UserData record = UserData::FromProfile("ann", "guest");
    record.userName = hostile(100'000);
    cloud.record = record.ToJson();
    Answer(
        "/account", json{{"id", "ann"}, {"name", hostile(1'000'000)}}.dump(), [this] { AskAccount(); },
        [] { return AuthController::hasLogin(); });
    EXPECT_EQ(AuthController::GetUser().value().displayName, cut);
    web.Answer("/users/", {503, ""});  // the read that follows a sign-in, which went astray meanwhile
    Frames(3);

    MainCtrl::instance->account->SetActive(true);
    PlayUntil([] { return DataController::NetUserData.has_value(); });
    EXPECT_EQ(DataController::NetUserData->userName, cut);
    Reach("account/btnRefresh");
    EXPECT_EQ(TextOf("account/accountName_text"), cut);
    EXPECT_EQ(TextOf("account/nickName_text"), cut);
}
