/*
 * Writes counted events to the journal and purchases, bonuses and sign-ins to the debug log. On
 * creation it notes the channel and whether a key is set; once started, it reports a new player's
 * arrival. The SendEvent overloads all write the same "count" call and differ only in the members
 * they add.
 */
#include "online/analytics/StatsSDKInit.h"

#include <nlohmann/json.hpp>

#include "engine/Format.h"
#include "engine/Log.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/tables/ChannelConfig.h"
#include "online/analytics/AttributionManager.h"
#include "online/analytics/Journal.h"

namespace {

constexpr auto kService = "counting";

}  // namespace

void StatsSDKInit::OnCreated() {
    Journal::Write(kService, "start",
                   {{"hasKey", !ChannelConfig::Get(ChannelConfigType::StatsKey).empty()},
                    {"channel", ChannelConfig::Get(ChannelConfigType::channel)}});
}

void StatsSDKInit::OnStarted() {
    // For a returning player no loading event is sent. A new one is reported to both the
    // attribution service and this one.
    if (!PlayerPrfsTools::isNewUser) return;
    AttributionManager::SendEvent("loading_before");
    SendEvent("loading_before");
}

void StatsSDKInit::SendEvent(const std::string& str) {
    Journal::Write(kService, "count", {{"event", str}});
}

void StatsSDKInit::SendEvent(const std::string& str, std::string_view label) {
    Journal::Write(kService, "count", {{"event", str}, {"label", label}});
}

// The attributes become a nested object, ordered by name as the map is:
// {"event":"x","attributes":{"k":"v"},"value":1}.
void StatsSDKInit::SendEvent(const std::string& eventId, const Attributes& attributes, int value) {
    Journal::Write(kService, "count", {{"event", eventId}, {"attributes", attributes}, {"value", value}});
}

void StatsSDKInit::SendUse(const std::string& item, int /*amount*/, double price) {
    Log::Debug(Format("虚拟币消耗打点 {0}  {1}", item, price));
}

void StatsSDKInit::SendBonus(double coin, std::string_view source) {
    Log::Debug(Format("虚拟币获取打点 {0}  {1}", source, coin));
}

void StatsSDKInit::SignIn() {
    Log::Debug("账号登录：" + GameDataController::GetGuestId());
}

void StatsSDKInit::ADPay() {
    Log::Debug("广告付费");
}
