#include "online/analytics/Journal.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/DateTime.h"

namespace Journal {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;

}  // namespace

std::string Path() {
    return App::SavePath() + "/analytics.jsonl";
}

void Write(const char* service, const char* call, const nlohmann::ordered_json& details) {
    // The game never depends on a report, so a folder that cannot be written to is passed over in silence.
    const std::string path = Path();
    std::error_code failure;
    if (std::filesystem::file_size(path, failure) >= kMaxFileBytes && !failure) {
        std::filesystem::rename(path, path + ".1", failure);
        if (failure) return;
    }
    nlohmann::ordered_json line = {
        {"time", DateTime::UtcNow().UnixMilliseconds()}, {"service", service}, {"call", call}};
    if (details.is_object()) line.update(details);
    std::ofstream(path, std::ios::app) << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace Journal
