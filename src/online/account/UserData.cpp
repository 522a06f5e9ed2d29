/*
 * Builds an account's cloud record from the profile, turns it into JSON and back, and judges
 * whether a record can be used. FromProfile takes the stored texts and the figures shown beside
 * them; ToJson and FromJson carry them to and from the server's text. FromJson checks only the
 * record itself, so the profile and collection inside it stay unread until IsPlayable decodes
 * them. FromProfile and LocalTime share one time format and have to change together.
 */
#include "online/account/UserData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/profile/ProfileJson.h"
#include "foundation/profile/StoredText.h"
#include "foundation/util/BoundedJson.h"
#include "online/JsonFields.h"
#include "online/Names.h"
#include "online/account/CloudService.h"

namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kLocalTimeMark = std::numeric_limits<std::int64_t>::min();
constexpr std::size_t kTokenLength = 6;
// A field added to the record has to be listed here too, or FromJson drops it before it is read.
constexpr std::array<std::string_view, 12> kFields{"fbName",    "uid",           "udata",    "hdata",
                                                   "userName",  "binaryTime",    "diamond",  "talentPoint",
                                                   "tickCount", "register_time", "totalPay", "codeToken"};

}  // namespace

UserData UserData::FromProfile(std::string accountName, std::string guestId) {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    UserData record;
    record.fbName = std::move(accountName);
    record.uid = std::move(guestId);
    record.udata = PlayerPrfsTools::GetUpLoadUString();
    record.hdata = PlayerPrfsTools::GetUpLoadHString();
    record.userName = profile.name;
    // The product is formed before the mark is set. One millisecond makes 10,000 ticks; the start
    // of 1970 is 621,355,968,000,000,000 ticks, far below the top bit, so the mark overwrites no
    // part of the time.
    record.binaryTime =
        (DateTime::UtcNow() - DateTime::MinValue()).milliseconds * kTicksPerMillisecond | kLocalTimeMark;
    record.diamond = profile.diamond;
    record.talentPoint = profile.talentPoint;
    record.tickCount = profile.freeWatchTicket;
    // The record's default date stands in where none is stored.
    record.register_time = PlayerPrefs::GetString(PlayerPrfsTools::kRegisterTimeKey, record.register_time);
    record.totalPay = profile.totalPay;
    record.codeToken = Random::NewGuid().substr(0, kTokenLength);
    return record;
}

UserData UserData::FromJson(const std::string& text) {
    // Every field of the record is a plain value, so whatever is nested in it is left out as it is read, and so is
    // every member that is no field: a wide copy costs no more than its text.
    using Event = nlohmann::json::parse_event_t;
    // The root is checked by hand, because the filter below would let an array through as well.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos || text[start] != '{') throw std::invalid_argument("the record is no object");
    const auto json = BoundedJson::Parse(text, [](int depth, Event event, const nlohmann::json& parsed) {
        // Depth 1 is inside the root object. In {"uid":"a","x":1,"udata":{"b":2}} the key "x" is
        // refused here and the object under "udata" below, so only "uid" remains.
        if (depth == 1 && event == Event::key)
            return std::ranges::find(kFields, parsed.get<std::string>()) != kFields.end();
        return depth == 0 || (event != Event::object_start && event != Event::array_start);
    });
    UserData record;
    // Hands in the field's present value, its default, as the fallback.
    const auto read = [&](const char* name, auto& field) { field = Field(json, name, field); };
    read("fbName", record.fbName);
    read("uid", record.uid);
    read("udata", record.udata);
    read("hdata", record.hdata);
    read("userName", record.userName);
    read("binaryTime", record.binaryTime);
    read("diamond", record.diamond);
    read("talentPoint", record.talentPoint);
    read("tickCount", record.tickCount);
    read("register_time", record.register_time);
    read("totalPay", record.totalPay);
    read("codeToken", record.codeToken);
    // The panel shows the name; a download keeps the ids and the date, and sends the guest id with every report.
    record.userName = OnlineNames::Clean(record.userName);
    // One unfit value rejects the whole record; none is cut or blanked.
    for (const std::string* kept : {&record.uid, &record.register_time, &record.codeToken}) {
        if (!CloudService::IsHeaderValue(*kept)) throw std::invalid_argument("a field too long to be kept");
    }
    return record;
}

std::string UserData::ToJson() const {
    const nlohmann::ordered_json json = {
        {"fbName", fbName},       {"uid", uid},
        {"udata", udata},         {"hdata", hdata},
        {"userName", userName},   {"binaryTime", binaryTime},
        {"diamond", diamond},     {"talentPoint", talentPoint},
        {"tickCount", tickCount}, {"register_time", register_time},
        {"totalPay", totalPay},   {"codeToken", codeToken},
    };
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Both texts are decoded just to see whether that throws; the results are dropped. The try covers
// the whole body, so a failure in either one gives false.
bool UserData::IsPlayable() const try {
    ::FromJson<LocalSelfJsonData>(StoredText::GetReadData(udata).json);
    // An older profile has no separate collection.
    if (!hdata.empty()) ::FromJson<HeirloomSaveList>(StoredText::GetReadData(hdata).json);
    return true;
} catch (const std::exception&) {
    return false;
}

DateTime UserData::LocalTime() const {
    // Undoes FromProfile: the mark is cleared first, as the number is negative with it, then
    // 10,000 ticks become one millisecond again.
    const std::int64_t sinceYearOne = (binaryTime & ~kLocalTimeMark) / kTicksPerMillisecond;
    // The two clocks are read a moment apart, so a zone two hours ahead may give 7199.9999
    // seconds; rounding makes it 7200.
    const double zoneSeconds = std::round((DateTime::LocalNow() - DateTime::UtcNow()).TotalSeconds());
    return DateTime::FromUnixMilliseconds(DateTime::MinValue().UnixMilliseconds() + sinceYearOne)
        .AddSeconds(zoneSeconds);
}
