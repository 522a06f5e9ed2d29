#include "online/services/LocationByIP.h"

#include "engine/Log.h"
#include "engine/WebCall.h"
#include "foundation/util/BoundedJson.h"
#include "online/OnlineConfig.h"
#include "online/services/Url.h"

Routine LocationByIP::GetPlayerLocal() {
    co_await NextFrame();
    if (!OnlineConfig::IsReachable()) co_return;
    const OnlineConfig& config = OnlineConfig::Instance();

    WebCall address({.url = config.ip_url});
    co_await address.Finish();
    const engine::WebResponse& found = address.Response();
    if (!found.Succeeded()) Log::Debug("no public address: " + found.error);
    const std::string ip = found.Succeeded() ? found.body.substr(0, found.body.find_first_of("\r\n")) : "";

    WebCall location({.url = config.location_url + "/location/ip?ip=" + PercentEncode(ip) +
                             "&ak=" + PercentEncode(config.location_key) + "&coor=bd09ll"});
    co_await location.Finish();
    if (!location.Response().Succeeded()) {
        Log::Debug("no province: " + location.Response().error);
        co_return;
    }
    try {
        const auto localData = BoundedJson::Parse(location.Response().body);
        currentLocation = localData.at("content").at("address_detail").at("province").get<std::string>();
    } catch (const nlohmann::json::exception& error) {
        Log::Debug(std::string("no province: ") + error.what());
    }
}
