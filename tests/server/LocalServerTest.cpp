/*
 * Tests the server from the inside out: rank lists and the write queue are driven directly, then
 * token storage, then the game's client against a running server over loopback. In the first two
 * groups a writer's thread does the storing while its callbacks run on the test's thread, whenever
 * a test runs the `io` loop, so results are collected without locks. Each of these fixtures opens
 * one database file twice, once for reading and once for writing. A test therefore has to wait for
 * the answers to what it sent before it looks at stored rows. The loopback tests instead advance
 * game frames and let the network settle after each.
 */
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTcpSocket>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <cmath>
#include <future>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/Utf8.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "local-server/LocalServer.h"
#include "online/Names.h"
#include "online/OnlineConfig.h"
#include "online/net/Frame.h"
#include "online/net/GameServer.h"
#include "online/net/JsonTools.h"
#include "online/net/NetManager.h"
#include "online/net/RankingListNationalData.h"
#include "server/TestNetwork.h"
#include "support/EngineTest.h"
#include "support/Folders.h"

using nlohmann::json;
using testing::ElementsAre;
using Names = std::vector<std::string>;

namespace {

Names NamesIn(const RankingListNationalData& list) {
    Names names;
    for (const NationalItemMsg& row : list.ranklist) names.push_back(row.name);
    return names;
}

}  // namespace

// The rank lists, answering on the test's own thread.
class RankLists : public testing::Test {
protected:
    using Reply = server::RankLists::Reply;

    // Its reply comes with the next answer that is waited for: reports are written in the order in which they come.
    void Send(server::RankLists& to, const std::string& message) {
        // Counted before the call, so that the callback can never take the count below zero. A
        // reply returned at once is taken off here, a later one by the callback.
        ++awaited;
        if (to.Answer(message, [this](const Reply&) { --awaited; })) --awaited;
    }

    void Report(const std::string& name, double money) {
        // One string serves as id, name and province, so reports with the same name come from the
        // same player. The fixed age of 60 is what the test of refused ages expects to read back.
        const json body = {{"openid", name}, {"name", name}, {"province", name}, {"money", money}, {"age", 60}};
        Send(lists, json{"report_user_data_qualifying_plat", body}.dump());
    }

    // Takes the replies to all that was sent.
    void Settle() {
        while (awaited > 0) io.run_one();
    }

    // Once all that was sent before is answered.
    Reply Answer(server::RankLists& to, const std::string& message) {
        // Earlier reports are answered first, so the reply below reflects them. The loop then runs
        // until the callback has filled `later`, which lives on this stack frame.
        Settle();
        std::optional<Reply> later;
        const auto now = to.Answer(message, [&later](Reply reply) { later = std::move(reply); });
        while (!now && !later) io.run_one();
        // Exactly one of the two holds the reply: `now` if it was ready at once, otherwise
        // `later`.
        return now ? *now : *later;
    }

    RankingListNationalData Ask(server::RankLists& to, const std::string& message, const json& body) {
        const std::string reply = Answer(to, JsonTools::JsonDataToJson(message, body)).value();
        // Checked here so that each list a test asks for is also held to the largest frame
        // allowed, not just the widest one.
        EXPECT_LE(EncodeFrame(reply).size(), kMaxFrameBytes);
        return RankingListNationalData::Read(JsonTools::Split(reply).value().body).value();
    }

    // Members are destroyed in reverse order, so the queue and both databases are gone before the
    // folder that holds their file, and the loop outlives the objects that were given its
    // executor.
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/server.sqlite";
    boost::asio::io_context io;
    // Without outstanding work, run_one() would return at once and stop the loop, and the waits
    // above would spin forever while the writer is still busy.
    const boost::asio::executor_work_guard<boost::asio::io_context::executor_type> working{io.get_executor()};
    int awaited = 0;
    server::Database reading{path};
    server::Database writing{path};
    server::WriteQueue writes{writing, io.get_executor()};
    // The number is the season; a test passes to the next one by making another RankLists with 2
    // over the same databases.
    server::RankLists lists{reading, writes, 1, io.get_executor()};
};

TEST_F(RankLists, KeepEachPlayersBestAndPassToTheNextSeasonAsItsLast) {
    Report("ann", 50);
    // A name full of SQL has to come back as plain text, which it does only if it is bound as a
    // value and not pasted into the statement.
    Report("'); DROP TABLE entries; --", 70);
    Report("ann", 90);
    Report("ann", 10);
    const auto national = Ask(lists, "get_user_ranklist", {{"openid", "ann"}});
    // Ann's 50, 90 and 10 leave 90, which puts her above the 70; had the latest report counted,
    // her 10 would have put her second.
    EXPECT_THAT(NamesIn(national), ElementsAre("ann", "'); DROP TABLE entries; --"));
    EXPECT_EQ(national.userNo, 1);
    EXPECT_EQ(national.ranklist[0].money, 90);

    Settle();
    server::RankLists nextSeason(reading, writes, 2, io.get_executor());
    EXPECT_TRUE(Ask(nextSeason, "get_user_ranklist", {{"openid", "ann"}}).ranklist.empty());
    // What was season 1's current list is season 2's last one, in the same order.
    EXPECT_EQ(NamesIn(Ask(nextSeason, "get_user_ranklist_last", {{"openid", "ann"}})), NamesIn(national));
}

TEST_F(RankLists, TheThirdScenarioRanksLowestFirstAndLookingStoresNothing) {
    // The same two reports give opposite orders: with values 9 and 1, s3 lists the 1 first and s7
    // the 9.
    for (const auto& [message, order] : {std::pair{"report_user_plat_s3", Names{"poor", "rich"}},
                                         std::pair{"report_user_plat_s7", Names{"rich", "poor"}}}) {
        Ask(lists, message, {{"openid", "rich"}, {"name", "rich"}, {"value", 9}});
        Ask(lists, message, {{"openid", "poor"}, {"name", "poor"}, {"value", 1}});
        // These messages report and ask in one. Without a value this one only asks, so "idle" must
        // appear neither in the rows nor as a rank.
        const auto list = Ask(lists, message, {{"openid", "idle"}, {"name", "idle"}});
        EXPECT_EQ(NamesIn(list), order);
        EXPECT_EQ(list.userNo, RankingListNationalData::kNotListed);
    }
}

TEST_F(RankLists, HoldAHundredRowsOfTheWidestThatTheyKeepInAFrame) {
    for (int i = 0; i < 120; ++i) Report(std::to_string(i), i);
    EXPECT_EQ(Ask(lists, "get_user_ranklist", {{"openid", "0"}}).ranklist.size(), 100U);

    // The longest numbers, and names and provinces as long as the server keeps them, of each kind of character.
    std::string clefs, han, escaped;
    // The three kinds stress different limits: a clef takes four bytes in UTF-8, a han character
    // three, and a backslash or quote takes one but doubles when JSON escapes it.
    for (int i = 0; i < 40; ++i) clefs += "𝄞", han += "漢", escaped += "\\\"";
    // Beside each name stands how many characters of it are kept: 24 clefs of four bytes and 32
    // han of three both come to 96 bytes, while the escaped text stops at 32 characters.
    const std::pair<std::string, std::size_t> names[] = {{clefs, 24}, {han, 32}, {escaped, 32}};
    double value = std::numeric_limits<double>::lowest();  // first on the spendthrift's list
    // Each step moves to the neighbouring double, so all 120 values differ, need many digits to
    // write, and rise with `i`: w0 ranks first, w1 second.
    for (int i = 0; i < 120; ++i, value = std::nextafter(value, 0.0)) {
        const std::string& name = names[i % std::size(names)].first;
        const json report = {{"openid", "w" + std::to_string(i)},
                             {"name", name},
                             {"province", name},
                             {"age", std::numeric_limits<std::int32_t>::min()},
                             {"value", value}};
        Send(lists, json{"report_user_plat_s3", report}.dump());
    }
    // Sent without a value, so it asks and changes nothing.
    const auto list = Ask(lists, "report_user_plat_s3", {{"openid", "w98"}});
    // Stops the test here if rows are missing, since the checks below index into the list.
    ASSERT_EQ(list.ranklist.size(), 100U);
    // Values rise from w0, so w98 has 98 players before it and stands 99th, still within the
    // hundred.
    EXPECT_EQ(list.userNo, 99);
    // Names were dealt out by `i % 3` and rank follows `i`, so the first three rows show one of
    // each kind.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& [name, kept] = names[i];
        EXPECT_EQ(list.ranklist[i].name, utf8::Substring(name, 0, kept));
        EXPECT_EQ(list.ranklist[i].province, utf8::Substring(name, 0, kept));
    }
}

// What each name keeps is the game's own cleaning of names, which its own test proves.
TEST_F(RankLists, KeepNamesOnOneLineWithoutControlsOrTurnsAndCutAfterWholeCharacters) {
    // Of three bytes each, so that a row holds all 32 that are kept.
    std::string han;
    // One character more than is kept, so the cut itself is seen.
    for (int i = 0; i < 33; ++i) han += "漢";
    const std::string names[] = {
        "沈\n万三",
        "\u202Eevil\u200F\u2066",
        " \t ann\x01\x7f\r\n",
        "a\u2028b\u0085c",
        han,
        "zw\u200Bsp\u00AD\uFEFF",
        "\u3164\u200B \u0301",
        "\u3164bob",
        "\u00A0cy\u2800\u3000",
    };
    // Falling scores, 100, 99, 98 and so on, make the list come back in the order of `names`, so
    // that the two can be compared index by index.
    for (std::size_t i = 0; i < std::size(names); ++i) Report(names[i], 100.0 - i);
    Names expected;
    for (const std::string& given : names) expected.push_back(OnlineNames::Clean(given));
    // As the server sends them, before the game cleans them again.
    const json reply =
        json::parse(Answer(lists, JsonTools::JsonDataToJson("get_user_ranklist", {{"openid", "x"}})).value());
    Names sent;
    for (const json& row : reply.at(1).at("ranklist")) sent.push_back(row.at("name"));
    EXPECT_EQ(sent, expected);
    // Spelled out, because the comparison above would also hold if neither side changed the names
    // at all.
    EXPECT_EQ(sent.at(7), "bob");
    // The province passes through the same cleaning: its line break has become a space.
    EXPECT_EQ(reply.at(1).at("ranklist").at(0).at("province"), "沈 万三");
}

TEST_F(RankLists, RefuseAnAgeThatTheGameCannotRead) {
    // Kept as text so that the exact spelling reaches the server. The first is 2^63 + 5, whose low
    // 32 bits are 5, so careless narrowing would turn it into a believable age; 2147483648 and
    // -2147483649 lie just outside 32 bits, and 60.0 is whole but not written as an integer.
    const char* ages[] = {"9223372036854775813",
                          "-9223372036854775808",
                          "2147483648",
                          "-2147483649",
                          "18446744073709551616",
                          "1.5",
                          "60.0",
                          R"("5")",
                          "null"};
    for (std::size_t i = 0; i < std::size(ages); ++i) {
        // Each gets an id of its own, so one that was wrongly accepted would show up as an extra
        // row.
        Send(lists, R"(["report_user_data_qualifying_plat",{"openid":"x)" + std::to_string(i) +
                        R"(","money":1,"age":)" + ages[i] + "}]");
    }
    // An ordinary report after the refused ones shows that they did not stop the lists from taking
    // reports.
    Report("ann", 1);
    const auto list = Ask(lists, "get_user_ranklist", {{"openid", "ann"}});
    EXPECT_THAT(NamesIn(list), ElementsAre("ann"));
    EXPECT_EQ(list.ranklist.at(0).age, 60);
}

// Of a report, the answering thread reads only the name, whatever its form: a report that breaks after its name is
// found broken on the writer's thread, like any other.
TEST_F(RankLists, ReadOfAReportInAnyFormOnlyItsNameBeforeTheWriter) {
    // The first has spaces in unusual places, the second spells the underscore as a JSON escape,
    // and the third ends before its brackets close.
    const std::string forms[] = {
        R"( [ "report_user_data_qualifying_plat" , {"openid": "ann", "name": "ann", "money": 5} ] )",
        R"(["report\u005fuser_data_qualifying_plat",{"openid":"bob","name":"bob","money":6}])",
        R"([ "report_user_data_qualifying_plat", {"openid": "cid", "money": 7)",
    };
    for (const std::string& form : forms) {
        SCOPED_TRACE(form);
        bool answered = false;
        const auto now = lists.Answer(form, [&answered](const Reply& reply) {
            // A report is answered without a message, the broken one included; the callback only
            // tells that it has been dealt with.
            EXPECT_FALSE(reply);
            answered = true;
        });
        // No answer at once means that the text was recognised as a report and handed on to the
        // writer.
        EXPECT_FALSE(now);
        while (!now && !answered) io.run_one();
    }
    // Bob's 6 stands above Ann's 5, and the unfinished report has left no row for "cid".
    EXPECT_THAT(NamesIn(Ask(lists, "get_user_ranklist", {{"openid", "ann"}})), ElementsAre("bob", "ann"));
}

TEST_F(RankLists, AnswerAsTheStoredRowsWouldAfterARestart) {
    // Few scores, so that many rows tie and go by the order in which they first came.
    std::minstd_rand draw(7);
    // With 400 ids a player reports seven or eight times on average. Name and age change with `i`,
    // so a row that mixes fields of two reports would differ from the stored one. The fixed seed
    // repeats the same run each time.
    for (int i = 0; i < 3000; ++i) {
        const std::string id = std::to_string(draw() % 400);
        json report = {{"openid", id}, {"name", "n" + std::to_string(i)}, {"age", i % 90}};
        // One message ranks by `money` and the other by `value`, so both are set to the same draw.
        report["money"] = report["value"] = static_cast<int>(draw() % 40);
        Send(lists, json{"report_user_data_qualifying_plat", report}.dump());
        Send(lists, json{"report_user_plat_s3", report}.dump());
    }
    // The second object can only know what is in the tables, so all reports have to be written
    // before it is made.
    Settle();
    server::RankLists restarted(reading, writes, 1, io.get_executor());
    for (const char* message : {"get_user_ranklist", "report_user_plat_s3"}) {
        SCOPED_TRACE(message);
        const std::string ask = json{message, {{"openid", "7"}}}.dump();
        // Whole reply texts are compared, so the order of ties, the asker's rank and each field
        // have to agree.
        EXPECT_EQ(Answer(lists, ask), Answer(restarted, ask));
    }
}

// The writer, on a table of the test's own, answering on the test's thread.
class Writes : public testing::Test {
protected:
    static bool Prepare(server::Database& database) {
        // A row's parent is looked for only at the commit, which fails without it and takes the whole round with it.
        database.Run("PRAGMA foreign_keys = ON");
        database.Run("CREATE TABLE parents (id TEXT PRIMARY KEY)");
        database.Run(
            "CREATE TABLE rows (name TEXT, parent TEXT REFERENCES parents (id) DEFERRABLE INITIALLY DEFERRED)");
        // The result carries no news; it lets the call serve as the initialiser of `prepared`.
        return true;
    }

    // A write that holds the writer's thread until `go` is set, once it has said so through `holding`.
    server::WriteQueue::Write Holding(std::promise<void>& holding, std::shared_future<void> go) {
        // The promise is held by reference and can be set once: it has to outlive the write, and
        // running the write a second time would throw.
        return [&holding, go](server::Database&) {
            holding.set_value();
            go.wait();
        };
    }

    // Adds a row of the name, then does what else it is given.
    void Add(const std::string& name, std::size_t bytes = 0, server::WriteQueue::Write then = {}) {
        // `bytes` is just the size declared to the queue, so a test can queue a "large" write
        // without holding that much memory.
        writes.Queue(
            [name, then](server::Database& database) {
                // Inserted before `then` runs, so that a failure there also has to undo a row
                // already added.
                database.Run("INSERT INTO rows VALUES (?, NULL)", {name});
                if (then) then(database);
            },
            [this, name](bool written) { answered.push_back(written ? name : name + " failed"); }, bytes);
    }

    // Gives the names in the order in which their answers came, with " failed" after those not
    // written.
    Names Answered(std::size_t count) {
        while (answered.size() < count) io.run_one();
        return answered;
    }

    Names Rows() {
        Names names;
        // Read through the second connection, which sees only what has been committed; rowid gives
        // the order of insertion.
        for (const auto& row : reading.Run("SELECT name FROM rows ORDER BY rowid")) {
            names.push_back(std::get<std::string>(row[0]));
        }
        return names;
    }

    TemporaryFolder folder;
    const std::string path = folder.Path() + "/server.sqlite";
    boost::asio::io_context io;
    const boost::asio::executor_work_guard<boost::asio::io_context::executor_type> working{io.get_executor()};
    server::Database writing{path};
    // Its place matters: the tables must exist and foreign keys be switched on before the queue
    // below gets the connection.
    bool prepared = Prepare(writing);
    server::Database reading{path};
    server::WriteQueue writes{writing, io.get_executor()};
    Names answered;
};

// Whatever a write throws, or its failure at the commit, costs only that write: those of its round are made apart.
TEST_F(Writes, AWriteThatFailsFailsAloneWhateverItThrowsOrWhereverItFails) {
    std::promise<void> holding;
    std::promise<void> go;
    writes.Queue(Holding(holding, go.get_future().share()), [](bool) {});
    // Once the writer is known to be held, the six writes below pile up behind it and are there
    // together when it is let go.
    holding.get_future().wait();
    Add("ann");
    // No parent is called 'none', yet the update itself succeeds; the deferred check fails at the
    // commit, after the write has returned.
    Add("orphan", 0,
        [](server::Database& database) { database.Run("UPDATE rows SET parent = 'none' WHERE name = 'orphan'"); });
    Add("json", 0, [](server::Database&) { static_cast<void>(json::parse("{")); });
    Add("range", 0, [](server::Database&) { static_cast<void>(std::string().at(1)); });
    Add("memory", 0, [](server::Database&) { throw std::bad_alloc(); });
    Add("bob");
    go.set_value();
    // The answers keep the order of queueing even though the failures lie between the two good
    // writes.
    EXPECT_THAT(Answered(6),
                ElementsAre("ann", "orphan failed", "json failed", "range failed", "memory failed", "bob"));
    EXPECT_THAT(Rows(), ElementsAre("ann", "bob"));
}

// A round holds one large write at most, and once it has, the small writes that wait go in a round of their own: so
// that however many large copies wait, a small write waits for one large round at most.
TEST_F(Writes, SmallWritesWaitForOneLargeRoundAtMost) {
    // One write of this size fills a round by itself.
    constexpr std::size_t kLarge = server::WriteQueue::kRoundBytes;
    std::promise<void> holding, holdingAgain;
    std::promise<void> go, goAgain;
    writes.Queue(Holding(holding, go.get_future().share()), [](bool) {});
    holding.get_future().wait();
    // This write stops inside its own round, which gives the test a moment to queue "small2" while
    // a large round is under way.
    Add("large1", kLarge, Holding(holdingAgain, goAgain.get_future().share()));
    Add("large2", kLarge);
    Add("large3", kLarge);
    Add("small1");
    go.set_value();
    holdingAgain.get_future().wait();  // in the round of the first large write
    Add("small2");
    goAgain.set_value();
    // "large1" goes first, then both small writes together, though "large2" and "large3" were
    // queued before them, and after that one large write per round.
    EXPECT_THAT(Answered(5), ElementsAre("large1", "small1", "small2", "large2", "large3"));
}

TEST(Accounts, TokensOfAnOlderServerLastAMonthFromTheUpgrade) {
    server::Database database{":memory:"};
    database.Run("CREATE TABLE accounts (id TEXT PRIMARY KEY, name TEXT UNIQUE, password TEXT)");
    // These tokens have no column for a time, so their lifetime can only be counted from when the
    // new server first opens the database.
    database.Run("CREATE TABLE tokens (hash TEXT PRIMARY KEY, account TEXT)");
    database.Run("INSERT INTO accounts VALUES ('a1', 'ann', '')");
    // The table holds the SHA-256 of a token in hex, while Holder() is given the token itself.
    const QByteArray hash = QCryptographicHash::hash("kept", QCryptographicHash::Sha256).toHex();
    database.Run("INSERT INTO tokens VALUES (?, 'a1')", {hash.toStdString()});
    std::int64_t now = 1'800'000'000'000;
    // The clock is read through a reference, so moving `now` below moves the time that the
    // accounts see.
    server::Accounts accounts(database, [&] { return now; });
    EXPECT_EQ(accounts.Holder("kept").value().name, "ann");
    // One past the lifetime, counted from the construction above.
    now += server::Accounts::kTokenLifetime.count() + 1;
    EXPECT_FALSE(accounts.Holder("kept"));
}

// The real client and the real server, over loopback.
class Loopback : public EngineTest, public IRecieveFromServer {
protected:
    Loopback() {
        network.Attach();
        NetManager::RegisterFromServer(this, GameServer::kNationalReply);
    }

    void OnRecieve(const std::string& funcbody) override {
        lists.push_back(RankingListNationalData::Read(funcbody).value());
    }

    void Play(double seconds) {
        // A second of game time is 50 frames, and the network is settled after each, so that
        // replies arrive between frames as they would in play.
        for (int frame = 0; frame < seconds * 50; ++frame) {
            Frames();
            network.Settle();
        }
    }

    bool GetsAList() {
        // Emptied first, so that a list from an earlier request cannot pass for the answer to this
        // one.
        lists.clear();
        runtime.Persistent().StartRoutine(GameServer::RequestNationalList());
        Play(1);
        return !lists.empty();
    }

    engine::WebResponse Fetch(const std::string& method, const std::string& path, const std::string& token = {},
                              const std::string& body = {}, const std::string& condition = "If-None-Match: *") {
        // Splits "If-None-Match: *" into the header's name and its value. That default lets a PUT
        // create a record but not replace one; "If-Match: *" demands that one exists.
        const auto colon = condition.find(": ");
        engine::WebResponse response;
        network.Send(
            {OnlineConfig::Instance().cloud_url + path,
             method,
             body,
             {{"Authorization", "Bearer " + token}, {condition.substr(0, colon), condition.substr(colon + 2)}}},
            [&](engine::WebResponse answer) { response = std::move(answer); });
        // The answer is written into a local of this function, so it has to come before the
        // return; if none does, the caller gets an empty response.
        network.Settle();
        return response;
    }

    engine::WebResponse LogIn(const char* name, const char* password) {
        return Fetch("POST", "/social/login", {}, json{{"name", name}, {"password", password}}.dump());
    }

    // QCoreApplication keeps a reference to argc, so argc is declared first and outlives it; the
    // network comes after both because its sockets need the application.
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    TestNetwork network{clock, saveFolder.Path()};
    std::vector<RankingListNationalData> lists;
};

TEST_F(Loopback, ARequestBeforeTheConnectIsNotLostAndAReportIsListed) {
    EXPECT_TRUE(GetsAList());
    PlayerPrfsTools::PlayData.name = "沈万三";
    // Five billion does not fit in 32 bits, so the sum also shows that money is carried whole from
    // client to list.
    GameServer::ReportLife({.age = 65, .money = std::int64_t{5'000'000'000}, .curIntegral = 3, .province = "浙江省"});
    ASSERT_TRUE(GetsAList());
    EXPECT_EQ(lists[0].userNo, 1);
    EXPECT_EQ(lists[0].ranklist.at(0).name, "沈万三");
    EXPECT_EQ(lists[0].ranklist.at(0).money, 5e9);
}

TEST_F(Loopback, TheClientRecoversFromAStoppedOrSilentServer) {
    for (const auto mode : {ServerState::Mode::Stopped, ServerState::Mode::Silent}) {
        // On the second pass this also proves that the client recovered from the first kind of
        // failure.
        ASSERT_TRUE(GetsAList());
        network.SetState({mode});
        EXPECT_FALSE(GetsAList());
        // Long enough for the client to notice by its own time-outs that nothing comes back; the
        // 14 seconds after the server's return are for it to connect again.
        Play(25);
        network.SetState({});
        Play(14);
    }
    EXPECT_TRUE(GetsAList());
}

TEST_F(Loopback, AListenerThatLeavesIsNotCalledWithWhatWasQueuedForIt) {
    struct Leaver : IRecieveFromServer {
        void OnRecieve(const std::string& /*funcbody*/) override {
            ++calls;
            // Leaves from within its own call, while a second call for the same reply is still
            // due.
            NetManager::UnRegisterFromServer(this, GameServer::kNationalReply);
        }
        int calls = 0;
    } leaver;
    NetManager::RegisterFromServer(&leaver, GameServer::kNationalReply);
    // Registered twice on purpose: one reply is then meant for it two times, and the count of 1
    // shows that leaving cancelled the second.
    NetManager::RegisterFromServer(&leaver, GameServer::kNationalReply);
    EXPECT_TRUE(GetsAList());
    EXPECT_EQ(leaver.calls, 1);
}

TEST_F(Loopback, ATokenOpensOnlyItsOwnAccountsRecord) {
    // The first login under a name sets its password, and the body of the reply is the token. That
    // is why "two" is refused for Ann afterwards.
    const std::string ann = LogIn("ann", "one").body;
    const std::string bob = LogIn("bob", "two").body;
    EXPECT_EQ(LogIn("ann", "two").status, 403);
    const std::string path = "/users/" + json::parse(Fetch("GET", "/account", ann).body).at("id").get<std::string>();
    // An integer of 19 digits, more than a double holds exactly, so comparing the text at the end
    // shows that the record came back unaltered.
    const std::string record = R"({"binaryTime":-8584340000000000001})";

    EXPECT_EQ(Fetch("GET", path, ann).body, "null");
    EXPECT_TRUE(Fetch("PUT", path, ann, record).Succeeded());
    // A record exists by now, so this condition is met and the 400 is for the broken JSON alone.
    EXPECT_EQ(Fetch("PUT", path, ann, "{", "If-Match: *").status, 400);
    // Another account's token and no token at all are refused alike, for reading and for writing.
    for (const std::string& stranger : {bob, std::string()}) {
        EXPECT_EQ(Fetch("GET", path, stranger).status, 403);
        EXPECT_EQ(Fetch("PUT", path, stranger, "{}").status, 403);
    }
    Fetch("POST", "/social/logout", {}, json{{"token", ann}}.dump());
    EXPECT_EQ(Fetch("GET", path, ann).status, 403);

    network.SetState({});
    // The record belongs to the account and not to the token: a new login reads what the ended one
    // stored.
    EXPECT_EQ(Fetch("GET", path, LogIn("ann", "one").body).body, record);
}

TEST_F(Loopback, TheServerSurvivesAnyBytes) {
    // A default-seeded generator gives the same bytes on each run, so a failure can be repeated.
    std::string noise(100'000, 0);
    std::generate(noise.begin(), noise.end(), std::minstd_rand());
    // From crude to well formed: raw noise, noise in a proper frame, valid JSON of the wrong
    // types, arrays nested 15,000 deep, a length that the body never reaches, a complete body with
    // a number for a name, and a path with a NUL and an invalid byte.
    const std::string attacks[] = {
        noise,
        EncodeFrame(noise.substr(0, 999)),
        EncodeFrame(R"(["report_user_plat_s1",{"openid":7,"value":"x"}])") + EncodeFrame(R"(["get_user_ranklist",[]])"),
        EncodeFrame(R"(["report_user_plat_s1",{"openid":"a","value":1,"age":)" + std::string(15'000, '[') +
                    std::string(15'000, ']') + "}]"),
        "POST /social/login HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n{",
        "POST /social/login HTTP/1.1\r\nContent-Length: 10\r\n\r\n{\"name\":1}",
        "GET /users/%00%ff HTTP/1.1\r\n\r\n",
    };
    // Both ports get the whole set, so each also receives text meant for the other's protocol.
    for (const std::uint16_t port : {network.ServerSettings().gamePort, network.ServerSettings().webPort}) {
        for (const std::string& attack : attacks) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            socket.write(QByteArray::fromStdString(attack));
            ASSERT_TRUE(socket.waitForBytesWritten());
            // Asked after each one while its socket is still open, and the reply must carry the
            // test clock's exact time.
            EXPECT_EQ(Fetch("GET", "/cgi-bin/gts/time5a.pr").body, "t=" + std::to_string(clock.UnixMilliseconds()));
        }
    }
    // The web side was checked all along; this shows that the game's port still serves its client
    // as well.
    EXPECT_TRUE(GetsAList());
}
