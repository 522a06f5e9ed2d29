#include "online/announcements/AnnouncementManager.h"

#include <algorithm>
#include <array>
#include <functional>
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

// The members of a notice that the board shows.
bool IsShown(const std::string& member) {
    return member == "title" || member == "content" || member == "titleUpdate" || member == "updateContent" ||
           member == "date";
}

// Reads a file of notices, of which the board shows only the last, as it comes: it builds nothing of the file but
// the shown members of each notice, and keeps only the last notice, so that a file of millions of notices, or of one
// that is wide, costs no more than its text. A notice without a shown member costs nothing.
class NoticeReader : public nlohmann::json_sax<Json> {
public:
    // Whether the file's "notice" is an array, or absent.
    bool noticesReadable = true;
    // The last element of that array, when it has one: a notice's shown members (none until one comes), or what
    // stands in place of a notice.
    struct Last {
        bool isNotice = false;
        Json shown;
    };
    std::optional<Last> last;

    bool null() override { return Value(Json()); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Value(value); }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t& value) override { return Value(Json::binary(std::move(value))); }
    bool start_object(std::size_t /*count*/) override { return Start(true); }
    bool start_array(std::size_t /*count*/) override { return Start(false); }
    bool end_object() override { return End(); }
    bool end_array() override { return End(); }
    bool key(string_t& name) override {
        if (depth == 1) fileMember = rootIsObject && name == "notice";
        if (depth == 3) noticeMember = IsShown(name) ? std::optional(std::move(name)) : std::nullopt;
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*last*/,
                     const nlohmann::detail::exception& error) override {
        throw error;
    }

private:
    // A value, or a container as it opens, where a notice or its member stands. A container stands as an empty one,
    // which is no text.
    void Take(const std::function<Json()>& value, bool isObject) {
        if (depth == 1 && fileMember) {
            inNotices = noticesReadable = value().is_array();
            last.reset();  // a later "notice" stands in place of an earlier one
        } else if (depth == 2 && inNotices) {
            last = isObject ? Last{true, {}} : Last{false, value()};
        } else if (depth == 3 && inNotices && last->isNotice && noticeMember) {
            last->shown[*noticeMember] = value();
        }
    }
    bool Value(Json value) {
        Take([&value] { return std::move(value); }, false);
        return true;
    }
    bool Start(bool isObject) {
        if (depth == 0) rootIsObject = isObject;
        Take([isObject] { return isObject ? Json::object() : Json::array(); }, isObject);
        if (depth == 2) noticeMember.reset();
        ++depth;
        return true;
    }
    bool End() {
        --depth;
        if (depth == 1) inNotices = false;
        return true;
    }

    int depth = 0;
    bool rootIsObject = false;
    bool fileMember = false;                  // the member of the file whose name was read last is "notice"
    bool inNotices = false;                   // the array of notices is open
    std::optional<std::string> noticeMember;  // the shown member of the notice whose name was read last
};

}  // namespace

bool AnnouncementManager::IsVersion(std::string_view version) {
    const std::vector<std::string> parts = utf8::Split(version, ".");
    return parts.size() >= 3 && parts.size() <= kMaxVersionParts && std::ranges::all_of(parts, [](const auto& part) {
               return !part.empty() && part.size() <= kMaxVersionDigits &&
                      std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
           });
}

Routine AnnouncementManager::GetVisonMsg() {
    WebCall call({.url = ChannelConfig::Get(ChannelConfigType::version_url)});
    co_await call.Finish();
    if (!call.Response().Succeeded()) {
        Log::Debug("the server's version is unknown: " + call.Response().error);
        co_return;
    }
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
    const std::string_view text = std::string_view(reply).substr(kByteOrderMarkLength);
    if (BoundedJson::IsTooDeep(text)) throw std::invalid_argument("nested too deeply");
    NoticeReader file;
    Json::sax_parse(text, &file);
    if (!file.noticesReadable) throw std::invalid_argument("the notices are no array");
    if (!file.last) return;
    if (!file.last->isNotice) throw std::invalid_argument("the last notice is no object");
    const Json& last = file.last->shown.is_null() ? Json::object() : file.last->shown;

    const bool isUpdate = type == kUpdateNotice;
    const auto title = Field<std::string>(last, isUpdate ? "titleUpdate" : "title");
    const auto content = Field<std::string>(last, isUpdate ? "updateContent" : "content");
    const auto date = Field<std::string>(last, "date");
    txNoticeTitle.SetText(ui::Literal(title));
    txNoticeContent.SetText(ui::Literal(content));
    txNoteceDate.SetText(ui::Literal(date));
    if (isUpdate) update_Btn.SetActive(true);
} catch (const std::exception& error) {
    Log::Debug(std::string("unreadable notices: ") + error.what());
}
