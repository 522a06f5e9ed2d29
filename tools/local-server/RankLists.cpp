#include "RankLists.h"

#include <QtGlobal>
#include <algorithm>
#include <boost/asio/post.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "online/Names.h"
#include "online/net/Frame.h"

namespace server {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxRows = 100;
// A row's name and province are each kept to so many bytes, as JSON writes them, and cut after a whole character: the
// 32 characters of Chinese script whole, of characters of four bytes 24. So the longest rows that the server keeps
// still fit a hundred to a frame of the game's.
constexpr std::size_t kMaxLabelBytes = 96;
// The rest of the longest row and of the longest reply around the rows.
constexpr std::string_view kWidestRowBesideLabels =
    R"({"No":100,"age":-2147483648,"money":-1.7976931348623157e+308,"name":"","province":"","value":0},)";
constexpr std::string_view kWidestReplyBesideRows =
    R"(["get_user_ranklist_last_rsp",{"err":"ok","ranklist":[],"userNo":100}])";
static_assert(kFrameHeaderBytes + kWidestReplyBesideRows.size() +
                  kMaxRows * (kWidestRowBesideLabels.size() + 2 * kMaxLabelBytes) <=
              kMaxFrameBytes);
constexpr int kScenarioCount = 7;
constexpr int kSpendthriftScenario = 3;  // Won by ending with the least.
std::string Label(const json& report, const char* field) {
    return OnlineNames::Clean(report.value(field, ""));
}

// Reads a message up to its name, `["name",`… in any form that JSON allows, and no further.
class NameReader {
public:
    // None when the message is no array that begins with a text.
    static std::string Of(std::string_view message) {
        NameReader reader;
        json::sax_parse(message, &reader);
        return reader.name_;
    }

    bool null() { return false; }
    bool boolean(bool /*value*/) { return false; }
    bool number_integer(json::number_integer_t /*value*/) { return false; }
    bool number_unsigned(json::number_unsigned_t /*value*/) { return false; }
    bool number_float(json::number_float_t /*value*/, const json::string_t& /*text*/) { return false; }
    bool string(json::string_t& value) {
        if (inArray_) name_ = std::move(value);
        return false;  // read: the rest is left unread
    }
    bool binary(json::binary_t& /*value*/) { return false; }
    bool start_object(std::size_t /*size*/) { return false; }
    bool key(json::string_t& /*key*/) { return false; }
    bool end_object() { return false; }
    bool start_array(std::size_t /*size*/) { return !std::exchange(inArray_, true); }
    bool end_array() { return false; }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const json::exception& /*error*/) {
        return false;
    }

private:
    bool inArray_ = false;
    std::string name_;
};

// Cut after whole characters to what a row holds of it.
std::string Fitted(std::string label) {
    while (json(label).dump().size() - 2 > kMaxLabelBytes) {
        std::size_t end = label.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(label[end]) & 0xC0) == 0x80) --end;  // a character's first byte
        label.resize(end);
    }
    return label;
}

// A score column: SQLite hands back a whole number that a statement has just written, as its RETURNING does, as an
// integer, whatever the column's type.
double Score(const Database::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    return std::get<double>(value);
}

}  // namespace

RankLists::RankLists(Database& database, WriteQueue& writes, int season, boost::asio::any_io_executor answering)
    : writes_(writes), season_(season), answering_(std::move(answering)) {
    database.Run(
        "CREATE TABLE IF NOT EXISTS entries (board TEXT, openid TEXT, name TEXT, province TEXT, age INTEGER,"
        " score REAL, PRIMARY KEY (board, openid))");
    Load(database, RankedBoard(season_));
    Load(database, RankedBoard(season_ - 1));
    for (int scenario = 1; scenario <= kScenarioCount; ++scenario) Load(database, ScenarioBoard(scenario));
}

std::optional<RankLists::Reply> RankLists::Answer(const std::string& message, Later later) try {
    // Of a report, only its name is read here: the rest is read on the writer's thread, so that reading it keeps
    // nobody waiting here, in whatever form it comes.
    if (const auto report = ReportOf(NameReader::Of(message))) return Store(*report, message, std::move(later));

    const json parts = json::parse(message);
    const auto name = parts.at(0).get<std::string>();
    if (name == "heart_beat") return json::array({"heart_beat_rsp", json::object()}).dump();

    const json& body = parts.at(1);
    if (name == "get_user_ranklist") return List(name + "_rsp", RankedBoard(season_), body.value("openid", ""));
    if (name == "get_user_ranklist_last") {
        return List(name + "_rsp", RankedBoard(season_ - 1), body.value("openid", ""));
    }
    return Reply();
} catch (const json::exception&) {
    return Reply();
} catch (const std::runtime_error& error) {
    qWarning("%s", error.what());
    return Reply();
}

std::optional<RankLists::Report> RankLists::ReportOf(std::string_view name) const {
    if (name == "report_user_data_qualifying_plat") return Report{RankedBoard(season_), ""};
    for (int scenario = 1; scenario <= kScenarioCount; ++scenario) {
        const std::string suffix = "s" + std::to_string(scenario);
        if (name == "report_user_plat_" + suffix) return Report{ScenarioBoard(scenario), "user_plat_rsp_" + suffix};
    }
    return std::nullopt;
}

RankLists::Board RankLists::RankedBoard(int season) {
    return {"ranked-" + std::to_string(season), "money"};
}

RankLists::Board RankLists::ScenarioBoard(int scenario) {
    return {"scenario-s" + std::to_string(scenario), "value", scenario == kSpendthriftScenario};
}

RankLists::Row RankLists::RowOf(const Board& board, const Database::Row& columns) {
    const double score = Score(columns[5]);
    json item = {// Cleaned again for rows that an older server kept as they came.
                 {"name", OnlineNames::Clean(std::get<std::string>(columns[2]))},
                 {"province", OnlineNames::Clean(std::get<std::string>(columns[3]))},
                 {"age", std::get<std::int64_t>(columns[4])},
                 {"money", 0},
                 {"value", 0}};
    item[board.scoreField] = score;
    for (const char* label : {"name", "province"}) item[label] = Fitted(item[label].get<std::string>());
    // All but its place, whose key comes first when the whole row is written with its keys in order of their names.
    return {score, std::get<std::int64_t>(columns[0]), std::get<std::string>(columns[1]), item.dump().substr(1)};
}

void RankLists::Load(Database& database, const Board& board) {
    Ranking& ranking = rankings_[board.name];
    const auto rows = database.Run(std::string("SELECT rowid, openid, name, province, age, score FROM entries"
                                               " WHERE board = ? ORDER BY score ") +
                                       (board.lowestFirst ? "ASC" : "DESC") + ", rowid LIMIT ?",
                                   {board.name, static_cast<std::int64_t>(kMaxRows)});
    for (const Database::Row& columns : rows) ranking.best.push_back(RowOf(board, columns));
}

std::optional<RankLists::Reply> RankLists::Store(const Report& report, const std::string& message, Later later) {
    auto kept = std::make_shared<Kept>();
    writes_.Queue(
        [board = report.board, message, kept](Database& database) { Keep(database, board, message, *kept); },
        [this, report, kept, later = std::move(later)](bool written) {
            if (!written || !kept->answered) return later(std::nullopt);
            if (kept->row) Place(report.board, std::move(*kept->row));
            // After the other reports written with it are in their places too, so that the list is made once.
            boost::asio::post(answering_, [this, report, kept, later] {
                later(report.replyName.empty() ? Reply() : List(report.replyName, report.board, kept->openid));
            });
        });
    return std::nullopt;
}

void RankLists::Keep(Database& database, const Board& board, const std::string& message, Kept& kept) {
    kept = Kept();  // a round that failed may have made it once already
    std::optional<Database::Row> values;
    try {
        values = Values(board, json::parse(message).at(1), kept.openid);
    } catch (const json::exception&) {
        kept.answered = false;
        return;
    }
    if (!values) return;
    const std::string sql = std::string(
                                "INSERT INTO entries VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET"
                                " name = excluded.name, province = excluded.province, age = excluded.age,"
                                " score = excluded.score WHERE excluded.score ") +
                            (board.lowestFirst ? "<= score" : ">= score") +
                            " RETURNING rowid, openid, name, province, age, score";
    const Database::Row& v = *values;
    const auto stored = database.Run(sql, {v[0], v[1], v[2], v[3], v[4], v[5]});
    // None when the report is no better than the one kept.
    if (!stored.empty()) kept.row = RowOf(board, stored.front());
}

std::optional<Database::Row> RankLists::Values(const Board& board, const json& report, std::string& openid) {
    openid = report.value("openid", "");
    if (openid.empty() || !report.contains(board.scoreField)) return std::nullopt;
    std::int64_t age = 0;
    if (const auto given = report.find("age"); given != report.end()) {
        // Anything but a whole number that the game reads an age into would come back as another age, here or there:
        // a larger one wraps, and a fraction, a text or none would be read as 0.
        using Age = std::numeric_limits<std::int32_t>;
        if (!given->is_number_integer()) return std::nullopt;
        if (given->is_number_unsigned() && given->get<std::uint64_t>() > std::uint64_t{Age::max()}) return std::nullopt;
        age = given->get<std::int64_t>();
        if (age < Age::min() || age > Age::max()) return std::nullopt;
    }
    return Database::Row{board.name,
                         openid,
                         Label(report, "name"),
                         Label(report, "province"),
                         age,
                         report[board.scoreField].get<double>()};
}

void RankLists::Place(const Board& board, Row row) {
    const auto before = [&board](const Row& one, const Row& other) {
        if (one.score != other.score) return board.lowestFirst ? one.score < other.score : one.score > other.score;
        return one.rowid < other.rowid;
    };
    Ranking& ranking = rankings_[board.name];
    std::vector<Row>& best = ranking.best;
    const auto same =
        std::find_if(best.begin(), best.end(), [&row](const Row& kept) { return kept.openid == row.openid; });
    if (same != best.end()) {
        best.erase(same);
    } else if (best.size() >= kMaxRows && !before(row, best.back())) {
        return;
    }
    best.insert(std::upper_bound(best.begin(), best.end(), row, before), std::move(row));
    if (best.size() > kMaxRows) best.pop_back();
    ranking.replyName.clear();
}

std::string RankLists::List(const std::string& replyName, const Board& board, const std::string& openid) {
    Ranking& ranking = rankings_[board.name];
    if (ranking.replyName != replyName) Build(replyName, ranking);
    // From the whole order, whatever the frame holds of it.
    const auto asker = std::find_if(ranking.best.begin(), ranking.best.end(),
                                    [&openid](const Row& row) { return row.openid == openid; });
    const auto place = asker == ranking.best.end() ? -1 : asker - ranking.best.begin() + 1;
    // The text that the whole reply would dump to, its keys in order of their names.
    return "[" + json(replyName).dump() + R"(,{"err":"ok","ranklist":)" + ranking.rows + R"(,"userNo":)" +
           std::to_string(place) + "}]";
}

void RankLists::Build(const std::string& replyName, Ranking& ranking) {
    const json body = {{"err", "ok"}, {"userNo", -1}, {"ranklist", json::array()}};
    // One byte more for a three-digit place where "-1" stands now.
    std::size_t frameBytes = kFrameHeaderBytes + json::array({replyName, body}).dump().size() + 1;
    constexpr std::string_view kPlace = R"({"No":)";
    ranking.replyName = replyName;
    ranking.rows.assign(1, '[');
    ranking.rows.reserve(kMaxFrameBytes);
    for (std::size_t shown = 0; shown < ranking.best.size(); ++shown) {
        const std::string place = std::to_string(shown + 1);
        const std::string& text = ranking.best[shown].text;
        frameBytes += kPlace.size() + place.size() + 1 + text.size() + 1;
        if (frameBytes > kMaxFrameBytes) break;  // never, with rows as they are kept
        if (shown > 0) ranking.rows += ',';
        ranking.rows.append(kPlace).append(place).append(1, ',').append(text);
    }
    ranking.rows += ']';
}

}  // namespace server
