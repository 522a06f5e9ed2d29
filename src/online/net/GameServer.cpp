/*
 * Builds the JSON bodies of the game's messages and hands them to NetManager. The list requests
 * are routines that wait for a connection before they send, while ReportLife sends at once.
 * Replies do not come back here, but go to the listeners registered under their names.
 */
#include "online/net/GameServer.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "online/OnlineConfig.h"
#include "online/net/NetManager.h"
#include "online/services/LocationByIP.h"

namespace GameServer {
namespace {

using Json = nlohmann::json;

Json Sender() {
    return {{"openid", GameDataController::GetGuestId()}, {"plat", "android"}};
}

Json NamedSender(const std::string& province) {
    Json body = Sender();
    body["name"] = PlayerPrfsTools::PlayData.name;
    body["province"] = province;
    return body;
}

// Both arguments are taken by value, because the routine goes on after the caller's own may be
// gone.
Routine Request(std::string name, Json body) {
    NetManager& client = NetManager::Instance();
    // InitSocket also ends when connecting has failed. SocketSend then finds the connection closed
    // and starts another, without sending this message.
    if (!client.ifIsInit()) co_await client.InitSocket();
    try {
        client.SocketSend(name, body);
    } catch (const std::exception& error) {
        // Makes the next request go through InitSocket again, which connects anew.
        client.SetIsInItFalse();
        Log::Debug(std::string("GetFormerFail:") + error.what());
    }
}

}  // namespace

std::string ScenarioReply(int scenario) {
    return "user_plat_rsp_s" + std::to_string(scenario);
}

Routine RequestNationalList() {
    return Request("get_user_ranklist", Sender());
}

Routine RequestLastSeasonList() {
    return Request("get_user_ranklist_last", Sender());
}

Routine RequestScenarioList(int scenario, std::optional<double> value) {
    Json body = NamedSender(LocationByIP::currentLocation);
    if (value) body["value"] = *value;
    // Scenario 2 sends report_user_plat_s2 and is answered by user_plat_rsp_s2. The table in
    // NetManager.cpp must hold both names for the request to have a time-out.
    return Request("report_user_plat_s" + std::to_string(scenario), std::move(body));
}

void PrepareReport() {
    if (!OnlineConfig::IsReachable()) return;
    NetManager::Instance().SendBeatToServer();
    if (LocationByIP::currentLocation.empty()) LocationByIP::Instance().LookUp();
}

bool ReportLife(const LifeReport& report) {
    NetManager& client = NetManager::Instance();
    if (!OnlineConfig::IsReachable()) {
        client.SocketQuit();
        return false;
    }
    try {
        // The keys go in the order that the game server's protocol gives them.
        nlohmann::ordered_json body = {{"openid", GameDataController::GetGuestId()},
                                       {"name", PlayerPrfsTools::PlayData.name},
                                       {"age", report.age}};
        // Keeps the type that the variant holds: an integer is written as 1000, a double as
        // 1000.0.
        std::visit([&](auto money) { body["money"] = money; }, report.money);
        body["curIntegral"] = report.curIntegral;
        body["province"] = report.province;
        body["plat"] = "android";
        client.SocketSend("report_user_data_qualifying_plat", body);
    } catch (const std::exception& error) {
        Log::Debug(std::string("SendMsgFail:") + error.what());
        client.SocketQuit();
    }
    // Also reached after an exception, so true does not mean that the report went out; false
    // stands only for a missing network.
    return true;
}

}  // namespace GameServer
