/*
 * Turns the text of a rank-list reply into typed rows in one pass, with exceptions turned into an
 * empty optional, so that a caller gets a list or nothing.
 */
#include "online/net/RankingListNationalData.h"

#include "foundation/util/BoundedJson.h"
#include "online/JsonFields.h"
#include "online/Names.h"

std::optional<RankingListNationalData> RankingListNationalData::Read(const std::string& funcbody) try {
    const auto body = BoundedJson::Parse(funcbody);
    RankingListNationalData list{Field<std::string>(body, "err"), Field<int>(body, "userNo"), {}};
    for (const auto& row : Field<nlohmann::json::array_t>(body, "ranklist")) {
        // Tested before the row is read, so that row 101 and later ones are neither converted nor
        // able to fail the reply.
        if (list.ranklist.size() == kMaxRows) break;
        const auto text = [&row](const char* name) { return OnlineNames::Clean(Field<std::string>(row, name)); };
        list.ranklist.push_back({Field<int>(row, "No"), text("province"), Field<double>(row, "money"),
                                 Field<int>(row, "age"), text("name"), Field<double>(row, "value")});
    }
    return list;
} catch (const std::exception&) {
    return std::nullopt;
}
