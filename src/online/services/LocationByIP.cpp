/*
 * Makes two web requests in turn: one for the public address, and one that gives this address to a
 * second service and reads a province from its JSON reply. A failed or overlong first reply does
 * not end the routine: the second request then goes out with an empty ip. currentLocation is
 * written last, and only with a province that is not empty, so a failed lookup keeps the earlier
 * one.
 */
#include "online/services/LocationByIP.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/WebCall.h"
#include "foundation/util/BoundedJson.h"
#include "online/Names.h"
#include "online/OnlineConfig.h"
#include "online/services/Url.h"

namespace {

// The longest address that the first line of the address service's reply can hold, as IPv6 text.
constexpr std::size_t kMaxAddressBytes = 45;

}  // namespace

Routine LocationByIP::GetPlayerLocal() {
    co_await NextFrame();
    if (!OnlineConfig::IsReachable()) co_return;
    const OnlineConfig& config = OnlineConfig::Instance();

    WebCall address({.url = config.ip_url});
    co_await address.Finish();
    const engine::WebResponse& found = address.Response();
    if (!found.Succeeded()) Log::Debug("no public address: " + found.error);
    // One byte more than the longest address is kept, so that the test below can tell a line that
    // just fits (45) from one that is too long (cut to 46). Without a line break find_first_of
    // gives npos, and min picks the 46.
    std::string ip =
        found.Succeeded() ? found.body.substr(0, std::min(found.body.find_first_of("\r\n"), kMaxAddressBytes + 1)) : "";
    if (ip.size() > kMaxAddressBytes) {
        Log::Debug("no public address: the reply's first line is too long for one");
        ip.clear();
    }

    WebCall location({.url = config.location_url + "/location/ip?ip=" + PercentEncode(ip) +
                             "&ak=" + PercentEncode(config.location_key) + "&coor=bd09ll"});
    co_await location.Finish();
    if (!location.Response().Succeeded()) {
        Log::Debug("no province: " + location.Response().error);
        co_return;
    }
    try {
        const auto localData = BoundedJson::Parse(location.Response().body,
                                                  BoundedJson::KeepOnly({{"content", "address_detail", "province"}}));
        // It is shown in the race and sent with every report, as the names of players are.
        std::string province =
            OnlineNames::Clean(localData.at("content").at("address_detail").at("province").get<std::string>());
        if (!province.empty()) currentLocation = std::move(province);
    } catch (const nlohmann::json::exception& error) {
        Log::Debug(std::string("no province: ") + error.what());
    }
}
