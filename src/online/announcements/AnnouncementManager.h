#pragma once

#include <string>
#include <string_view>

#include "engine/Ui.h"

// The notice board of the main menu: the newest notice, or word of a new version with a button to the store.
class AnnouncementManager : public ui::Dialog {
public:
    static constexpr int kOrdinaryNotice = 0;
    static constexpr int kUpdateNotice = 1;
    static constexpr auto kUnknownVersion = "0.0.0";

    using Dialog::Dialog;

    // At start-up: asks for the server's version, and then decides whether the board is to open by itself.
    static Routine GetVisonMsg();
    void CheckAnnounment();

    // Whether a version from the server has the form that the game can keep and compare: three or four whole numbers
    // joined by dots. Of any other, the reply is unreadable, and the version stays unknown.
    static constexpr std::size_t kMaxVersionParts = 4;
    static constexpr std::size_t kMaxVersionDigits = 9;
    static bool IsVersion(std::string_view version);
    // Whether the server's version is newer. Throws when either is not three whole numbers.
    static bool CheckVersion(const std::string& localVersion);
    void SetAnnouncementType(int typeInt) { type = typeInt; }
    void ShowAnnouncement();

    static inline std::string Net_version = kUnknownVersion;
    static inline bool tag_autoShow = false;  // it opens by itself, not at the player's tap

private:
    void OnStarted() override { StartRoutine(RequestNotices()); }
    Routine RequestNotices();
    void ShowNewest(const std::string& reply);
    void CloseAnnouncement();
    static void OnClickUpdate();

    ui::Text txNoticeTitle{this, "txNoticeTitle"};
    ui::Text txNoticeContent{this, "txNoticeContent"};
    ui::Text txNoteceDate{this, "txNoteceDate"};
    ui::Button update_Btn{this, "update_Btn", OnClickUpdate};
    ui::Button btnClose{this, "btnClose", [this] { CloseAnnouncement(); }};
    int type = kOrdinaryNotice;
};
