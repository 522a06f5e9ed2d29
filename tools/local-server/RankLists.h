#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Database.h"

namespace server {

// The game server's side of every message: it keeps each player's best report and answers with the lists.
class RankLists {
public:
    RankLists(Database& database, int season);

    // The reply to one message, or none when it needs none or makes no sense.
    std::optional<std::string> Answer(const std::string& message);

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

    static Board RankedBoard(int season);
    static Board ScenarioBoard(int scenario);
    // Of the columns rowid, openid, name, province, age and score.
    static Row RowOf(const Board& board, const Database::Row& columns);
    void Load(const Board& board);
    void Store(const Board& board, const nlohmann::json& report);
    void Place(const Board& board, Row row);
    std::string List(const std::string& replyName, const Board& board, const nlohmann::json& request);
    void Build(const std::string& replyName, Ranking& ranking);

    Database& database_;
    int season_;
    std::map<std::string, Ranking> rankings_;  // by board
};

}  // namespace server
