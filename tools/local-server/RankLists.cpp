#include "RankLists.h"

#include <QtGlobal>
#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "Database.h"
#include "Names.h"
#include "online/net/Frame.h"

namespace server {
namespace {

using nlohmann::json;

constexpr std::int64_t kMaxRows = 100;
constexpr int kScenarioCount = 7;
constexpr int kSpendthriftScenario = 3;  // Won by ending with the least.
std::string Label(const json& report, const char* field) {
    return CleanName(report.value(field, ""));
}

}  // namespace

RankLists::RankLists(Database& database, int season) : database_(database), season_(season) {
    database_.Run(
        "CREATE TABLE IF NOT EXISTS entries (board TEXT, openid TEXT, name TEXT, province TEXT, age INTEGER,"
        " score REAL, PRIMARY KEY (board, openid))");
}

std::optional<std::string> RankLists::Answer(const std::string& message) try {
    const json parts = json::parse(message);
    const auto name = parts.at(0).get<std::string>();
    if (name == "heart_beat") return json::array({"heart_beat_rsp", json::object()}).dump();

    const json& body = parts.at(1);
    if (name == "get_user_ranklist") return List(name + "_rsp", RankedBoard(season_), body);
    if (name == "get_user_ranklist_last") return List(name + "_rsp", RankedBoard(season_ - 1), body);
    if (name == "report_user_data_qualifying_plat") Store(RankedBoard(season_), body);
    for (int scenario = 1; scenario <= kScenarioCount; ++scenario) {
        const std::string suffix = "s" + std::to_string(scenario);
        if (name != "report_user_plat_" + suffix) continue;
        const Board board{"scenario-" + suffix, "value", scenario == kSpendthriftScenario};
        Store(board, body);
        return List("user_plat_rsp_" + suffix, board, body);
    }
    return std::nullopt;
} catch (const json::exception&) {
    return std::nullopt;
} catch (const std::runtime_error& error) {
    qWarning("%s", error.what());
    return std::nullopt;
}

RankLists::Board RankLists::RankedBoard(int season) {
    return {"ranked-" + std::to_string(season), "money"};
}

void RankLists::Store(const Board& board, const json& report) {
    const std::string openid = report.value("openid", "");
    if (openid.empty() || !report.contains(board.scoreField)) return;
    std::int64_t age = 0;
    if (const auto given = report.find("age"); given != report.end() && given->is_number_integer()) {
        // A number past what the game reads an age into would wrap, here or there, and come back as another.
        using Age = std::numeric_limits<std::int32_t>;
        if (given->is_number_unsigned() && given->get<std::uint64_t>() > std::uint64_t{Age::max()}) return;
        age = given->get<std::int64_t>();
        if (age < Age::min() || age > Age::max()) return;
    }
    listings_.clear();
    database_.Run(std::string("INSERT INTO entries VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET"
                              " name = excluded.name, province = excluded.province, age = excluded.age,"
                              " score = excluded.score WHERE excluded.score ") +
                      (board.lowestFirst ? "<= score" : ">= score"),
                  {board.name, openid, Label(report, "name"), Label(report, "province"), age,
                   report[board.scoreField].get<double>()});
}

std::string RankLists::List(const std::string& replyName, const Board& board, const json& request) {
    const auto [entry, isNew] = listings_.try_emplace(replyName + ' ' + board.name);
    if (isNew) entry->second = Build(replyName, board);
    const Listing& listing = entry->second;
    const auto asker = std::find(listing.openids.begin(), listing.openids.end(), request.value("openid", ""));
    const auto place = asker == listing.openids.end() ? -1 : asker - listing.openids.begin() + 1;
    // The text that the whole reply would dump to, its keys in order of their names.
    return "[" + json(replyName).dump() + R"(,{"err":"ok","ranklist":)" + listing.rows + R"(,"userNo":)" +
           std::to_string(place) + "}]";
}

RankLists::Listing RankLists::Build(const std::string& replyName, const Board& board) {
    const auto rows = database_.Run(std::string("SELECT openid, name, province, age, score FROM entries"
                                                " WHERE board = ? ORDER BY score ") +
                                        (board.lowestFirst ? "ASC" : "DESC") + ", rowid LIMIT ?",
                                    {board.name, kMaxRows});

    json body = {{"err", "ok"}, {"userNo", -1}, {"ranklist", json::array()}};
    // One byte more for a three-digit place where "-1" stands now.
    std::size_t frameBytes = kFrameHeaderBytes + json::array({replyName, body}).dump().size() + 1;
    Listing listing;
    for (const Database::Row& row : rows) {
        json item = {{"No", listing.openids.size() + 1},
                     // Cleaned again for rows that an older server kept as they came.
                     {"name", CleanName(std::get<std::string>(row[1]))},
                     {"province", CleanName(std::get<std::string>(row[2]))},
                     {"age", std::get<std::int64_t>(row[3])},
                     {"money", 0},
                     {"value", 0}};
        item[board.scoreField] = std::get<double>(row[4]);
        frameBytes += item.dump().size() + 1;
        if (frameBytes > kMaxFrameBytes) break;
        body["ranklist"].push_back(item);
        listing.openids.push_back(std::get<std::string>(row[0]));
    }
    listing.rows = body["ranklist"].dump();
    return listing;
}

}  // namespace server
