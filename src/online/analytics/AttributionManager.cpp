/*
 * Writes the attribution service's start and its events to the journal as lines under one service
 * name.
 */
#include "online/analytics/AttributionManager.h"

#include <nlohmann/json.hpp>

#include "online/OnlineConfig.h"
#include "online/analytics/Journal.h"

namespace AttributionManager {
namespace {

constexpr auto kService = "attribution";

}  // namespace

void Init() {
    const OnlineConfig& config = OnlineConfig::Instance();
    // Only whether a key is set is written, not the key itself.
    Journal::Write(kService, "start",
                   {{"hasKey", !config.attribution_key.empty()}, {"package", config.attribution_package}});
}

void SendEvent(const std::string& keyName) {
    Journal::Write(kService, "event", {{"event", keyName}, {"values", {{"Event", "default"}}}});
}

}  // namespace AttributionManager
