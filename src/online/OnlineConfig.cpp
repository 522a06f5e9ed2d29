/*
 * Copies rows of the settings table into the matching string members, and answers the network
 * check by probing the game server's host.
 */
#include "online/OnlineConfig.h"

#include <map>

#include "engine/App.h"

void OnlineConfig::MakeDic(const std::string& key, const GameDataTableParser& row) {
    const std::map<std::string, std::string*> settings = {
        {"server_host", &server_host},
        {"server_port", &server_port},
        {"time_url", &time_url},
        {"ip_url", &ip_url},
        {"location_url", &location_url},
        {"location_key", &location_key},
        {"social_url", &social_url},
        {"cloud_url", &cloud_url},
        {"attribution_key", &attribution_key},
        {"attribution_package", &attribution_package},
        {"crash_report_id", &crash_report_id},
        {"time_server", &time_server},
    };
    // A key missing from the map is skipped without an error, and when a key comes twice the later
    // row's text stays.
    if (const auto found = settings.find(key); found != settings.end()) *found->second = row.Text("config_content");
}

bool OnlineConfig::IsReachable() {
    return App::IsReachable("tcp://" + Instance().server_host);
}
