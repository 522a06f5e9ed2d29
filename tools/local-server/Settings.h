#pragma once

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <string>

namespace server {

// How a local server is set up. The ports are those of content/config; 0 takes a free one.
struct Settings {
    std::string databasePath;
    std::uint16_t gamePort = 2511;
    std::uint16_t webPort = 2512;
    int season = 1;  // of ranked play
    std::string latestVersion = LEDGER_LATEST_VERSION;
    std::function<std::int64_t()> unixMilliseconds = QDateTime::currentMSecsSinceEpoch;
};

}  // namespace server
