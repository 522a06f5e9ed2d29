#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/Routine.h"

// The messages that the game sends to its server. Replies reach the listeners of NetManager under the names given here,
// with a RankingListNationalData as their body.
namespace GameServer {

inline constexpr auto kNationalReply = "get_user_ranklist_rsp";
inline constexpr auto kLastSeasonReply = "get_user_ranklist_last_rsp";
// Scenarios count from 1.
std::string ScenarioReply(int scenario);

// Each connects first if need be, and ends when the request has gone out. Await it in the panel's own routine.
Routine RequestNationalList();
Routine RequestLastSeasonList();
// With a value it also reports the player's result in that scenario.
Routine RequestScenarioList(int scenario, std::optional<double> value);

// For a screen that is about to report: wakes the connection and looks up the province if it is still unknown.
void PrepareReport();

struct LifeReport {
    int age;
    std::variant<std::int64_t, double> money;
    int curIntegral;  // ranked points
    std::string province;
};
// The end-of-life report, which is never answered. Without a network it stops the client instead, and returns false.
bool ReportLife(const LifeReport& report);

}  // namespace GameServer
