#pragma once

#include <string>

#include "foundation/tables/AbstractDic.h"

// The addresses and keys of the outside services. As shipped, they all lead to the local server.
class OnlineConfig : public AbstractConfig<OnlineConfig> {
public:
    static constexpr auto FileName = "OnlineConfig.data";
    void MakeDic(const std::string& key, const GameDataTableParser& row);

    // Whether the game has a network. It always has while its server is on this machine.
    static bool IsReachable();

    std::string server_host;  // the game server
    std::string server_port;
    std::string time_url;
    std::string ip_url;        // tells the public IP address…
    std::string location_url;  // …and this host tells its province
    std::string location_key;
    std::string social_url;
    std::string cloud_url;  // sign-in and database; empty turns signing in off
    std::string attribution_key;
    std::string attribution_package;
    std::string crash_report_id;
    std::string time_server;  // by which the tracking service sets its clock
};
