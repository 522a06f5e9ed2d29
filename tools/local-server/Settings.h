#pragma once

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <string>

namespace server {

// Where content/config looks for it.
inline constexpr std::uint16_t kDefaultGamePort = 2511;
inline constexpr std::uint16_t kDefaultWebPort = 2512;

// How a local server is set up. Port 0 takes a free one.
struct Settings {
    std::string databasePath;
    std::uint16_t gamePort = kDefaultGamePort;
    std::uint16_t webPort = kDefaultWebPort;
    int season = 1;  // of ranked play
    std::string latestVersion = LEDGER_LATEST_VERSION;
    std::function<std::int64_t()> unixMilliseconds = QDateTime::currentMSecsSinceEpoch;
};

}  // namespace server
