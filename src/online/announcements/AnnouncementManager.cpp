#include "online/announcements/AnnouncementManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Utf8.h"
#include "engine/WebCall.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/tables/ChannelConfig.h"
#include "foundation/util/BoundedJson.h"
#include "life/hints/MainHintCtrl.h"
#include "online/JsonFields.h"

namespace {

constexpr std::size_t kByteOrderMarkLength = 3;

std::array<int, 3> ReadVersion(const std::string& version) {
    const std::vector<std::string> parts = utf8::Split(version, ".");
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = Parse<int>(parts.at(i)).value();
    return numbers;
}

using Json = nlohmann::json;
using Event = Json::parse_event_t;

// The members of a notice that the board shows.
bool IsShown(const std::string& member) {
    return member == "title" || member == "content" || member == "titleUpdate" || member == "updateContent" ||
           member == "date";
}

// Reads a file of notices, of which the board shows only the last: only that one's shown members are built, and
// nothing else that the file holds, so that a file of millions of notices, or of one that is wide, costs no more
// than its text. Returns the file with its "notice" member empty, and the last notice, when there was one.
std::pair<Json, std::optional<Json>> ReadNotices(std::string_view text) {
    std::optional<Json> last;
    bool rootIsObject = false;
    bool inNotices = false;         // the array of notices is being read
    bool keepFileMember = false;    // the member of the file whose name was read last
    bool keepNoticeMember = false;  // the member of a notice whose name was read last
    Json file = BoundedJson::Parse(text, [&](int depth, Event event, Json& parsed) {
        const bool start = event == Event::object_start || event == Event::array_start;
        switch (depth) {
            case 0:
                if (event == Event::object_start) rootIsObject = true;
                return true;
            case 1:  // the members of the file
                if (event == Event::key) return keepFileMember = rootIsObject && parsed == "notice";
                if (!rootIsObject) return false;
                if (event == Event::array_start && keepFileMember) {
                    inNotices = true;
                    last.reset();  // a later "notice" stands in place of an earlier one
                }
                if (event == Event::array_end) inNotices = false;
                return keepFileMember || event == Event::object_end || event == Event::array_end;
            case 2:  // each notice: the last is taken out as it ends, and none is kept in the array
                if (!inNotices) return false;
                if (event == Event::object_start) return true;
                last = event == Event::array_start ? Json::array() : std::move(parsed);
                return false;
            case 3:  // the members of a notice
                if (event == Event::key) return keepNoticeMember = IsShown(parsed.get<std::string>());
                return start || event == Event::value ? keepNoticeMember : true;
            default:  // inside a member of a notice: left out, which leaves that member empty
                return event == Event::object_end || event == Event::array_end;
        }
    });
    return {std::move(file), std::move(last)};
}

}  // namespace

bool AnnouncementManager::IsVersion(std::string_view version) {
    const std::vector<std::string> parts = utf8::Split(version, ".");
    return parts.size() >= 3 && parts.size() <= kMaxVersionParts && std::ranges::all_of(parts, [](const auto& part) {
               return !part.empty() && part.size() <= kMaxVersionDigits && std::ranges::all_of(part, ::isdigit);
           });
}

Routine AnnouncementManager::GetVisonMsg() {
    WebCall call({.url = ChannelConfig::Get(ChannelConfigType::version_url)});
    co_await call.Finish();
    try {
        const auto reply = BoundedJson::Parse(call.Response().body, BoundedJson::KeepOnly({{"version"}}));
        std::string version = reply.at("version").get<std::string>();
        // The profile keeps it, and a version of any other form would be kept for nothing.
        if (!IsVersion(version)) throw Json::other_error::create(501, "not a version", nullptr);
        Net_version = std::move(version);
    } catch (const nlohmann::json::exception& error) {
        Log::Debug(std::string("the server's version is unknown: ") + error.what());
    }
}

void AnnouncementManager::CheckAnnounment() try {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    if (profile.tag_FirstTimeIn) return;
    SetAnnouncementType(CheckVersion(App::Version()) ? kUpdateNotice : kOrdinaryNotice);
    if (type == kOrdinaryNotice) {
        // An ordinary notice comes once for each version; word of an update comes at every start.
        if (Net_version == profile.gameVersion || Net_version == kUnknownVersion) return;
        profile.gameVersion = Net_version;
        PlayerPrfsTools::SaveUserData();
    }
    tag_autoShow = true;
    MainHintCtrl::instance->ShowAnnounce();
} catch (const std::exception&) {
    Log::Debug("unreadable version: " + Net_version);
}

bool AnnouncementManager::CheckVersion(const std::string& localVersion) {
    return ReadVersion(Net_version) > ReadVersion(localVersion);
}

void AnnouncementManager::ShowAnnouncement() {
    SoundCtrl::Play(tag_autoShow ? SoundType::PopTab : SoundType::Click);
    update_Btn.SetActive(type == kUpdateNotice);
    SetActive(true);
}

void AnnouncementManager::CloseAnnouncement() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    tag_autoShow = false;
}

void AnnouncementManager::OnClickUpdate() {
    App::OpenUrl(ChannelConfig::Get(ChannelConfigType::update_url));
}

Routine AnnouncementManager::RequestNotices() {
    WebCall call({.url = ChannelConfig::Get(ChannelConfigType::notice_url)});
    co_await call.Finish();
    if (call.Response().Succeeded()) ShowNewest(call.Response().body);
}

void AnnouncementManager::ShowNewest(const std::string& reply) try {
    const auto [file, last] = ReadNotices(std::string_view(reply).substr(kByteOrderMarkLength));
    Field<nlohmann::json::array_t>(file, "notice");  // an array, or none
    if (!last) return;

    const bool isUpdate = type == kUpdateNotice;
    const auto title = Field<std::string>(*last, isUpdate ? "titleUpdate" : "title");
    const auto content = Field<std::string>(*last, isUpdate ? "updateContent" : "content");
    const auto date = Field<std::string>(*last, "date");
    txNoticeTitle.SetText(ui::Literal(title));
    txNoticeContent.SetText(ui::Literal(content));
    txNoteceDate.SetText(ui::Literal(date));
    if (isUpdate) update_Btn.SetActive(true);
} catch (const std::exception& error) {
    Log::Debug(std::string("unreadable notices: ") + error.what());
}
