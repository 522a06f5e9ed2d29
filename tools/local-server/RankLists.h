#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Database.h"
#include "WriteQueue.h"

namespace server {

// The game server's side of every message: it keeps each player's best report and answers with the lists. It is
// used on the thread that runs `answering`; the reports are written through the queue of the server's writes.
class RankLists {
public:
    // None when a message needs no reply or makes no sense.
    using Reply = std::optional<std::string>;
    using Later = std::function<void(Reply)>;

    // Reads the lists from `database`, which it needs no longer once it is made; throws when they cannot be read.
    RankLists(Database& database, WriteQueue& writes, int season, boost::asio::any_io_executor answering);

    // The reply to one message, at once; or none for a report that is to be kept, whose reply goes to `later`
    // on the answering executor once the report is on disk. No list shows a report before.
    std::optional<Reply> Answer(const std::string& message, Later later);

private:
    struct Board {
        std::string name;
        const char* scoreField;
        bool lowestFirst = false;
    };

    // A row as the list holds it: the order of the stored rows (by score, then by when the player first came) and
    // the row's text after its place.
    struct Row {
        double score;
        std::int64_t rowid;
        std::string openid;
        std::string text;
    };

    // The rows that a list can show, best first, kept up to date as reports come in, so that a report never makes
    // the server read all the rows of a board again. A player's stored score only ever gets better, so a row that
    // has left these never comes back but by a report of its own.
    struct Ranking {
        std::vector<Row> best;
        // The list as it is sent, but for the asker's own place; made again after the rows change.
        std::string replyName;
        std::string rows;
    };

    // Where a report goes, and what it is answered with: none, or a list.
    struct Report {
        Board board;
        std::string replyName;
    };

    // What the writer's thread makes of a report for the answering thread.
    struct Kept {
        bool answered = true;  // false when it makes no sense
        std::string openid;
        std::optional<Row> row;  // when it is better than the one kept
    };

    static Board RankedBoard(int season);
    static Board ScenarioBoard(int scenario);
    // Of the columns rowid, openid, name, province, age and score.
    static Row RowOf(const Board& board, const Database::Row& columns);
    void Load(Database& database, const Board& board);
    std::optional<Report> ReportOf(std::string_view name) const;
    // Answers through `later` once the report is read and, if it is to be kept, on disk.
    std::optional<Reply> Store(const Report& report, const std::string& message, Later later);
    // On the writer's thread.
    static void Keep(Database& database, const Board& board, const std::string& message, Kept& kept);
    // The columns to store, none when the report is not to be kept. Throws what reading the report throws.
    static std::optional<Database::Row> Values(const Board& board, const nlohmann::json& report, std::string& openid);
    void Place(const Board& board, Row row);
    std::string List(const std::string& replyName, const Board& board, const std::string& openid);
    void Build(const std::string& replyName, Ranking& ranking);

    WriteQueue& writes_;
    int season_;
    boost::asio::any_io_executor answering_;
    std::map<std::string, Ranking> rankings_;  // by board
};

}  // namespace server
