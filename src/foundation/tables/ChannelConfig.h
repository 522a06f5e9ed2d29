#pragma once

#include <map>
#include <string>

#include "foundation/tables/AbstractDic.h"

// The members' names are the keys of the table.
enum class ChannelConfigType { appId, codeId, channel, version_url, notice_url, update_url, StatsKey };

// The settings of a distribution channel: service ids and web addresses.
class ChannelConfig : public AbstractConfig<ChannelConfig> {
public:
    static constexpr auto FileName = "ChannelConfig.data";
    void MakeDic(const std::string& key, const GameDataTableParser& row);

    // Loads the table now rather than at its first use.
    static void Init() { Instance(); }
    // Empty when the key has no row.
    static std::string Get(ChannelConfigType type);

private:
    std::map<ChannelConfigType, std::string> config_content;
};
