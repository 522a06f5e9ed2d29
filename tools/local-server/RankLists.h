#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Database;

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

    // A list as it is sent, but for the asker's own place.
    struct Listing {
        std::string rows;
        std::vector<std::string> openids;  // in the order of the rows
    };

    static Board RankedBoard(int season);
    void Store(const Board& board, const nlohmann::json& report);
    std::string List(const std::string& replyName, const Board& board, const nlohmann::json& request);
    Listing Build(const std::string& replyName, const Board& board);

    Database& database_;
    int season_;
    // Made once until the next report, so that asking again and again costs little.
    std::map<std::string, Listing> listings_;
};

}  // namespace server
