/*
 * Plays one action per case and compares the lines that the analytics journal gained with a list
 * of expected events. A case is data: a name, a function that plays it and the events with the
 * number of times each must come. The function sets a mark in the journal just before the part
 * that counts, Heard returns what was written after it, and Matches decides whether a line fits an
 * expectation. Events that a case does not list are ignored, so an event that must stay away needs
 * an entry with zero times.
 */
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "economy/house/HouseCtrl.h"
#include "economy/market/GoodsData.h"
#include "engine/Random.h"
#include "foundation/menu/MainCtrl.h"
#include "heirlooms/collection/HeirloomShow.h"
#include "online/OnlineConfig.h"
#include "online/analytics/Journal.h"
#include "support/LifeTest.h"

using nlohmann::json;

// What the analytics hear: each action, played through the game, sends exactly the events that the back-ends read,
// with their names, labels and properties.
namespace {

// A line of the journal that must come `times` times: a tracked event whose properties hold `expected`, a counted
// event whose label is `expected` (null for none, true for any), or an attribution event.
struct Sent {
    const char* call;  // "track", "count" or "event"
    const char* event;
    // What this means depends on the call: a set of properties for a tracked event, a label for a
    // counted one, and nothing for an attribution event, where it is not read.
    json expected;
    int times = 1;
};

// Case names the fixture in its function type before the fixture can be defined, as the fixture
// takes Case as its parameter.
class Reports;

struct Case {
    const char* name;
    std::function<void(Reports&)> play;
    std::vector<Sent> sent;
};

// The using lines make the protected helpers of LifeTest public, because the cases' lambdas are
// not members of the fixture and could not call them otherwise.
class Reports : public LifeTest, public testing::WithParamInterface<Case> {
public:
    using LifeTest::Game;
    using LifeTest::Life;
    using LifeTest::NextYear;
    using LifeTest::Profile;
    using LifeTest::Reach;
    using LifeTest::StartLife;
    using LifeTest::Tap;
    using LifeTest::Type;
    using LifeTest::web;

    // Starts a life and marks after it, so that the events of the start do not count.
    void Begin() {
        StartLife();
        Mark();
    }
    // Remembers how many lines there are now; a later call moves the mark forward and drops what
    // came between.
    void Mark() { mark = Lines().size(); }

    // Starts a life, opens the pastimes with money to spend, and pays for one of them; only its events are counted.
    void PayForPastime(const char* button, const std::vector<double>& draws = {}) {
        Begin();
        Life().money = 1'000'000;
        Tap("tabEntertain");
        // The first visit opens a hint that lies in the way of the buttons.
        Tap("entertainmentHint_FirstIn/btnClose");
        // Leaves out whatever the opening of the page has sent.
        Mark();
        Tap(button);
        // Forced only after the pastime is open, so that the values go to its outcome and not to
        // an earlier draw.
        if (!draws.empty()) Random::Force(draws);
        Tap("btnCost");
    }

    void BuyFirstGood() {
        Life().money = 1'000'000;
        Game().ShowPage(TabType_Normal::Martket);
        // A fixed low price makes the purchase certain: five pieces cost 50 of the million.
        GameDataController::Instance().currentItems.at(0)->currentPrice = 10;
        Tap("m_ShopItems/0/btn");
        Type("goodsBuy/amount/input_UI", "5");
        Tap("goodsBuy/buy_Btn");
    }

    // Retires with that fortune and lets the epitaph be read to its end.
    void Retire(double money) {
        Begin();
        // Set after the start of the life and before the menu, so that this is the fortune that is
        // settled.
        Life().money = money;
        Tap("game/btnMenu");
        Tap("gameMenu/btnRetire");
        Tap("earlyRetirement/btnOK");
        Tap("skipArea");
        Tap("skipArea");
    }

    // The lines written since the mark.
    std::vector<json> Heard() const {
        std::vector<json> lines = Lines();
        // The mark counts lines from the beginning of the file, so erasing that many leaves the
        // newer ones. This holds as long as the journal only grows during a test.
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(mark));
        return lines;
    }

private:
    // Reads the whole journal anew, one JSON document to a line. A journal that does not exist yet
    // gives an empty list; a line that is not JSON throws and fails the test.
    static std::vector<json> Lines() {
        std::vector<json> lines;
        std::ifstream file(Journal::Path());
        for (std::string line; std::getline(file, line);) lines.push_back(json::parse(line));
        return lines;
    }

    // Without a mark everything in the journal counts.
    std::size_t mark = 0;
};

// Tells whether one line of the journal fits one expectation. The kind of call and the name must
// both agree before the details are looked at, since one name can come through several calls, as
// player_30 does.
bool Matches(const json& line, const Sent& sent) {
    if (line.value("call", "") != sent.call || line.value("event", "") != sent.event) return false;
    if (std::string_view(sent.call) == "event") return true;
    if (std::string_view(sent.call) == "count") {
        // True asks for a label of whatever value. Otherwise a missing label reads as null, so an
        // expected null fits a line without one, and a text must be equal.
        return sent.expected == true ? line.contains("label") : line.value("label", json()) == sent.expected;
    }
    // A tracked line must have this key: the line is const, so looking it up cannot add it.
    const json& properties = line["properties"];
    // Properties beyond the expected ones do not matter, so an empty object fits every tracked
    // event of that name.
    for (const auto& [key, value] : sent.expected.items()) {
        if (!properties.contains(key) || properties[key] != value) return false;
    }
    return true;
}

TEST_P(Reports, EachActionSendsItsEvents) {
    GetParam().play(*this);
    // Read once, after the whole action has been played.
    const std::vector<json> heard = Heard();
    for (const Sent& sent : GetParam().sent) {
        // The number must be exact: an event sent twice fails just as a missing one does, and zero
        // times means that it must not come.
        const auto times = std::ranges::count_if(heard, [&](const json& line) { return Matches(line, sent); });
        EXPECT_EQ(times, sent.times) << sent.call << ' ' << sent.event << ' ' << sent.expected.dump();
    }
}

// The one property that many events share, for cases that check nothing further.
const json kLeisure = {{"game_type", "休闲模式"}};

INSTANTIATE_TEST_SUITE_P(
    Life, Reports,
    testing::Values(Case{"Start",
                         [](Reports& test) {
                             // The start reports these four values, so they are set to ones that
                             // can be told apart. The rank is sent as the two level names joined,
                             // BaiyinLevel2.
                             Reports::Profile().fereSex = Sex::Male;
                             Reports::Profile().talent_level = 12;
                             Reports::Profile().m_CurQualifyingMsg.bigLv = Qualifying_BigLevel::Baiyin;
                             Reports::Profile().m_CurQualifyingMsg.smallLv = Qualifying_SmallLevel::Level2;
                             // Marked before the life starts, unlike in Begin, because the start
                             // itself is what is checked here.
                             test.Mark();
                             test.StartLife();
                         },
                         {{"track",
                           "start_game",
                           {{"game_type", "休闲模式"}, {"gender", "Male"}, {"level", 12}, {"rank", "BaiyinLevel2"}}},
                          {"count", "user_beginGame", nullptr}}},
                    Case{"TenthYear",
                         [](Reports& test) {
                             test.Begin();
                             // The turn moves the age from 29 to 30, and it is the new age that is
                             // reported. Five million falls into the band from one million to ten
                             // million.
                             GameDataController::year = 29;
                             test.Life().money = 5'000'000;
                             Reports::NextYear();
                         },
                         {{"track", "age_up", {{"game_type", "休闲模式"}, {"age", 30}, {"money", "百万-千万"}}},
                          {"count", "player_30", true, 0},
                          {"track", "guid_age_money", json::object(), 0}}},
                    Case{"TenthYearOfTheFirstDay",
                         [](Reports& test) {
                             test.Begin();
                             // The same turn as in the case before, except for this flag, which
                             // adds the counted, the attribution and the guide event to the one
                             // that is sent anyway.
                             PlayerPrfsTools::isNewUser = true;
                             GameDataController::year = 29;
                             test.Life().money = 5'000'000;
                             Reports::NextYear();
                         },
                         {{"track", "age_up", {{"age", 30}, {"money", "百万-千万"}}},
                          {"count", "player_30", "百万-千万"},
                          {"event", "player_30", nullptr},
                          {"track", "guid_age_money", {{"age", 30}, {"money", "百万-千万"}}}}},
                    Case{"OtherYear",
                         [](Reports& test) {
                             test.Begin();
                             // From 30 to 31: this year is not a tenth one, so no age_up may come.
                             GameDataController::year = 30;
                             Reports::NextYear();
                         },
                         {{"track", "age_up", kLeisure, 0}}},
                    Case{"Buy",
                         [](Reports& test) {
                             test.Begin();
                             test.BuyFirstGood();
                         },
                         {{"track", "buy_goods", kLeisure}}},
                    Case{"Sell",
                         [](Reports& test) {
                             test.Begin();
                             test.BuyFirstGood();
                             // The purchase is only there to have something to sell. The mark
                             // after it lets the case check that a sale does not report a purchase
                             // as well.
                             test.Mark();
                             test.Tap("packItem_list/0/btn");
                             test.Type("m_SealController/amount/input_UI", "5");
                             test.Tap("m_SealController/seal_Btn");
                         },
                         {{"track", "sale_goods", kLeisure}, {"track", "buy_goods", kLeisure, 0}}},
                    Case{"Build",
                         [](Reports& test) {
                             test.Begin();
                             // Money first, so that the building can be paid for when the button
                             // is tapped.
                             test.Life().money = 900'000;
                             test.Tap("tabCompany");
                             test.Tap("tf_Content/0/btnChoose");
                             test.Tap("m_Choose_Item/0/choose_Btn");
                             test.Tap("m_Choose_ctrl/btnBuild");
                         },
                         {{"track", "make_building", kLeisure}}},
                    Case{"Bet",
                         [](Reports& test) { test.PayForPastime("btnBet", {0}); },
                         {{"count", "user_Bet", nullptr},
                          {"track", "user_Bet", {{"game_type", "休闲模式"}, {"result", true}}}}},
                    Case{"Drink",
                         [](Reports& test) { test.PayForPastime("btnDrink"); },
                         {{"count", "user_drink", nullptr}, {"track", "user_drink", kLeisure}}},
                    Case{"Talk",
                         [](Reports& test) { test.PayForPastime("btnTalk"); },
                         {{"count", "user_TalkWill", nullptr}, {"track", "user_TalkWill", kLeisure}}},
                    Case{"House",
                         [](Reports& test) {
                             test.Begin();
                             const HouseData& next = *HouseDataDBModel::Instance().Get(1002);
                             // Exactly the discounted price, which must be enough for the upgrade
                             // to go through and be counted.
                             test.Life().money = next.GetDiscountPrice();
                             Reports::Game().houseCtrl->Upgrade(next, false);
                         },
                         {{"count", "user_UpgradeHouse", nullptr}}},
                    Case{"Retired",
                         [](Reports& test) { test.Retire(5e6); },
                         {{"track", "end_game", {{"game_type", "休闲模式"}, {"last_money", 5e6}, {"people", 1}}},
                          {"count", "GameOverMoney", "百万-千万"},
                          {"track", "gameOverMoney", {{"game_type", "休闲模式"}, {"money", "百万-千万"}}},
                          {"count", "user_IndustryCount", true},
                          {"track", "user_IndustryCount", kLeisure},
                          {"count", "user_SelectSex", true},
                          {"count", "BankDetial", true, 0}}},
                    Case{"RetiredOffline",
                         [](Reports& test) {
                             // With a server set and the web out of reach, the end of the game is
                             // still tracked, but the money and industry events of the previous
                             // case stay away.
                             OnlineConfig::Instance().server_host = "example.org";
                             test.web.online = false;
                             test.Retire(5e6);
                         },
                         {{"track", "end_game", kLeisure},
                          {"count", "GameOverMoney", true, 0},
                          {"track", "gameOverMoney", kLeisure, 0},
                          {"count", "user_IndustryCount", true, 0}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Menu, Reports,
    testing::Values(Case{"TenDraws",
                         [](Reports& test) {
                             // Far more than the ten draws cost. The reported change is 1080,
                             // while the reported count is still the full 100,000.
                             Reports::Profile().diamond = 100'000;
                             MainCtrl::instance->heirloomShow->SetActive(true);
                             test.Reach("btnTen");
                             // Marked once the button has been reached, so that only the draw
                             // counts: one recruit and one payment, but ten counted boxes.
                             test.Mark();
                             test.Tap("btnTen");
                         },
                         {{"track", "recruit", {{"recruit_type", "十连"}, {"cost_type", "diamond"}}},
                          {"count", "actgoldbox", true, 10},
                          {"track",
                           "resource_change",
                           {{"resource_type", "diamond"},
                            {"change_num", 1080},
                            {"cur_count", 100'000},  // the balance before the draw
                            {"change_reason", "抽金箱子"}}}}},
                    Case{"Archive",
                         [](Reports& test) {
                             // Marked before the archive opens, because opening it already reports
                             // the archive and the tab it starts on.
                             test.Mark();
                             test.Tap("btnArchive");  // on the spouses' tab
                             // Visits the remaining tabs in turn; each visit has to report once
                             // and no more.
                             for (const char* tab : {"tabLines", "tabChallenges", "tabHeirlooms", "tabMarket"}) {
                                 test.Tap(tab);
                             }
                         },
                         {{"count", "showArchive", nullptr},
                          {"track", "enter_map", json::object()},
                          {"track", "enter_honour", json::object()},
                          {"track", "enter_chalenge", json::object()},
                          {"track", "enter_couple", json::object()},
                          {"track", "enter_heirloom", json::object()},
                          {"track", "enter_goods", json::object()}}},
                    Case{"Port",
                         [](Reports& test) {
                             // The port's guide is marked as done and the money covers the three
                             // upgrades, so that each tap raises its level from 1 to 2.
                             Reports::Profile().tag_onHookGuid = true;
                             Reports::Profile().talent_level = 5;
                             Reports::Profile().hookSave.hook_money = 1e12;
                             // The tap that opens the port belongs to the case, since its own
                             // events are among the expected ones.
                             test.Mark();
                             test.Tap("main/btnHook");
                             // The count, the load and the speed report under names of their own,
                             // and each sends the level reached.
                             for (const char* upgrade : {"count/btnUp", "load/btnUp", "speed/btnUp"}) test.Tap(upgrade);
                         },
                         {{"track", "enter_ship", json::object()},
                          {"count", "hook_lv", true, 2},  // as the port starts, and as its view opens
                          {"track", "num_up", {{"new_level", 2}}},
                          {"track", "weight_up", {{"new_level", 2}}},
                          {"track", "speed_up", {{"new_level", 2}}}}},
                    Case{"SilverDraw",
                         [](Reports& test) {
                             // With no free draw to use, the box must be paid for, so the cost is
                             // reported as points and there are enough of them.
                             Reports::Profile().talentPoint = 10'000;
                             Reports::Profile().tag_freeLottery = false;
                             Reports::Profile().heirloomSilverTime = 1;
                             MainCtrl::instance->heirloomShow->SetActive(true);
                             test.Reach("btnSilverBox");
                             // Leaves out what opening the heirlooms and reaching the button may
                             // have sent.
                             test.Mark();
                             test.Tap("btnSilverBox");
                         },
                         {{"track", "recruit", {{"recruit_type", "银"}, {"cost_type", "point"}}},
                          {"count", "actsilverbox", true},
                          {"track", "resource_change", {{"resource_type", "point"}, {"change_reason", "抽银箱子"}}}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
