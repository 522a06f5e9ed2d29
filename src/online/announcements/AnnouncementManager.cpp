#include "online/announcements/AnnouncementManager.h"

#include <array>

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

}  // namespace

Routine AnnouncementManager::GetVisonMsg() {
    WebCall call({.url = ChannelConfig::Get(ChannelConfigType::version_url)});
    co_await call.Finish();
    if (!call.Response().Succeeded()) {
        Log::Debug("the server's version is unknown: " + call.Response().error);
        co_return;
    }
    try {
        Net_version = BoundedJson::Parse(call.Response().body).at("version").get<std::string>();
    } catch (const nlohmann::json::exception&) {
        Log::Debug("the server's version is unknown");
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
    const auto file = BoundedJson::Parse(std::string_view(reply).substr(kByteOrderMarkLength));
    const auto notices = Field<nlohmann::json::array_t>(file, "notice");
    if (notices.empty()) return;

    const bool isUpdate = type == kUpdateNotice;
    const auto title = Field<std::string>(notices.back(), isUpdate ? "titleUpdate" : "title");
    const auto content = Field<std::string>(notices.back(), isUpdate ? "updateContent" : "content");
    const auto date = Field<std::string>(notices.back(), "date");
    txNoticeTitle.SetText(ui::Literal(title));
    txNoticeContent.SetText(ui::Literal(content));
    txNoteceDate.SetText(ui::Literal(date));
    if (isUpdate) update_Btn.SetActive(true);
} catch (const std::exception& error) {
    Log::Debug(std::string("unreadable notices: ") + error.what());
}
