/*
 * Keeps the settings of known table keys in one shared map, which lookups read by enum member.
 */
#include "foundation/tables/ChannelConfig.h"

#include <stdexcept>

void ChannelConfig::MakeDic(const std::string& key, const GameDataTableParser& row) {
    const auto type = ParseEnum<ChannelConfigType>(key);
    // A key that names no member is skipped; a second row for a known key throws.
    if (type && !config_content.emplace(*type, row.Text("config_content")).second) {
        throw std::runtime_error("repeated key " + key);
    }
}

std::string ChannelConfig::Get(ChannelConfigType type) {
    const auto& values = Instance().config_content;
    const auto found = values.find(type);
    return found == values.end() ? std::string() : found->second;
}
