#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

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

    static Board RankedBoard(int season);
    void Store(const Board& board, const nlohmann::json& report);
    std::string List(const std::string& replyName, const Board& board, const nlohmann::json& request);

    Database& database_;
    int season_;
};

}  // namespace server
