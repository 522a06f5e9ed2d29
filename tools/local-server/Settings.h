#pragma once

#include <QDateTime>
#include <chrono>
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
    // Called on the server's own thread.
    std::function<std::int64_t()> unixMilliseconds = QDateTime::currentMSecsSinceEpoch;
    // How long a peer may keep the server waiting: for the rest of a request, for its next one, or to take a reply.
    // The game's heartbeat comes every 10 s.
    std::chrono::milliseconds patience{30'000};
    // How much longer each commit takes once the server serves, as on a disk slower than this one.
    std::chrono::milliseconds commitDelay{0};
};

}  // namespace server
