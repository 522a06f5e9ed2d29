#include "online/net/RankingListNationalData.h"

#include "engine/Utf8.h"
#include "foundation/util/BoundedJson.h"
#include "online/JsonFields.h"

std::optional<RankingListNationalData> RankingListNationalData::Read(const std::string& funcbody) try {
    const auto body = BoundedJson::Parse(funcbody);
    RankingListNationalData list{Field<std::string>(body, "err"), Field<int>(body, "userNo"), {}};
    for (const auto& row : Field<nlohmann::json::array_t>(body, "ranklist")) {
        if (list.ranklist.size() == kMaxRows) break;
        const auto text = [&row](const char* name) {
            return utf8::Substring(Field<std::string>(row, name), 0, kMaxNameCharacters);
        };
        list.ranklist.push_back({Field<int>(row, "No"), text("province"), Field<double>(row, "money"),
                                 Field<int>(row, "age"), text("name"), Field<double>(row, "value")});
    }
    return list;
} catch (const std::exception&) {
    return std::nullopt;
}
