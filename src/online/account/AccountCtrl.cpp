/*
 * Runs the account panel on top of AuthController and DataController, which hold the user and the
 * cloud record. A click sets a one-shot callback made by Await and then starts the request, and
 * the buttons stay off until the answer comes. A successful sign-in or upload goes on to a read of
 * the record, and the read ends by redrawing the panel. A download, and an upload over a known
 * copy, first pass through the confirmation dialog.
 */
#include "online/account/AccountCtrl.h"

#include "engine/Log.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/startup/FileCtrl.h"
#include "foundation/util/Util.h"
#include "life/hints/MainHintCtrl.h"
#include "online/account/AuthController.h"
#include "online/account/DataController.h"
#include "online/analytics/Track.h"
#include "port/state/HookCtrl.h"

namespace {

// Adds a hint without starting the queue, so that a caller can line up several and show them with
// one ShowHintText, as OnRead does.
void QueueQuietly(const char* key) {
    MainHintCtrl::instance->ShowMainOtherHint(Util::ToLanguageText(key), SoundType::PopTab, false,
                                              HintType_MainOther::Common);
}

void TellQuietly(const char* key) {
    QueueQuietly(key);
    MainHintCtrl::instance->ShowHintText();
}

void Tell(const char* key) {
    MainHintCtrl::instance->Tell(Util::ToLanguageText(key));
}

}  // namespace

void AccountDealt::Init(const std::string& str, std::function<void()> ok_Event) {
    content.SetText(str);
    ok_Action = std::move(ok_Event);
    SetActive(true);
}

void AccountDealt::Click_OK() {
    SoundCtrl::Play(SoundType::Click);
    // Hidden before the action runs, since the action may go as far as loading another scene, as
    // DoDownLoad does.
    SetActive(false);
    ok_Action();
}

void AccountDealt::Click_Cancel() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
}

void AccountCtrl::OnShown() {
    UpdateUI();
    if (AuthController::hasLogin() && DataController::Instance().NeedsRefresh()) SyncData();
}

void AccountCtrl::OnDestroyed() {
    // These callbacks are static but hold a pointer to this panel. Left in place, a late answer
    // would call into a destroyed object.
    AuthController::AuthCallback = nullptr;
    DataController::LoadDataCallback = nullptr;
    DataController::UploadDataCallback = nullptr;
}

void AccountCtrl::UpdateUI() {
    const auto& user = AuthController::GetUser();
    notLogin.SetActive(!user);
    hasLogin.SetActive(user.has_value());
    if (!user) return;
    accountName_text.SetText(ui::Literal(user->displayName));

    const auto& record = DataController::NetUserData;
    hasData_Obj.SetActive(record.has_value());
    downLoad_Btn.SetActive(record.has_value());
    noData_Obj.SetActive(!record);
    // Two reasons for having no record are told apart: a good read found none, or no good read has
    // been made.
    noData_Obj.SetText(
        Util::ToLanguageText(DataController::Instance().IsKnownEmpty() ? "tx_account_none" : "tx_account_unread"));
    if (!record) return;
    nickName_text.SetText(ui::Literal(record->userName));
    time_text.SetText(record->LocalTime().ToString());
    dia_text.SetText(ToText(record->diamond, "N0"));
    point_text.SetText(ToText(record->talentPoint, "N0"));
    tick_text.SetText(ToText(record->tickCount, "N0"));
}

void AccountCtrl::SetLoading(bool loading) {
    loading_Obj.SetActive(loading);
    // The close button is left out, so the panel can still be closed during a wait.
    for (ui::Button* button : {&btnLogin, &btnLogout, &btnRefresh, &upLoad_Btn, &downLoad_Btn}) {
        button->SetInteractable(!loading);
    }
}

CloudCallback AccountCtrl::Await(ResultHandler handler) {
    SetLoading(true);
    return [this, handler](bool result, const std::string& message) {
        Log::Debug("[Account]:" + message + " [result] :" + (result ? "True" : "False"));
        // Lifted before the handler runs, because the handler may start the next request. After a
        // sign-in, OnSignedIn calls SyncData, which turns loading on again; the reverse order
        // would switch that off while the read is still running.
        SetLoading(false);
        (this->*handler)(result);
    };
}

void AccountCtrl::Login() {
    // A read sets this flag only when the account has a record, so a conflict from an earlier
    // account would otherwise last into an empty one.
    DataController::tag_isConflict = false;
    SoundCtrl::Play(SoundType::Click);
    // Set before the call, which can report at once, as it does when the cloud is not available.
    AuthController::AuthCallback = Await(&AccountCtrl::OnSignedIn);
    AuthController::Instance().SocialSignIn_Click();
}

void AccountCtrl::OnSignedIn(bool result) {
    result ? SyncData() : TellQuietly("tx_code_account_loginError");
}

void AccountCtrl::Logout() {
    SoundCtrl::Play(SoundType::Click);
    AuthController::Instance().Logout_Click();
    Track::Logout();
    UpdateUI();
}

void AccountCtrl::OnClickRefesh() {
    SoundCtrl::Play(SoundType::Click);
    SyncData();
}

void AccountCtrl::SyncData() {
    DataController::LoadDataCallback = Await(&AccountCtrl::OnRead);
    // Needs a signed-in user, as value() throws without one.
    DataController::Instance().SyncNetData(AuthController::GetUser().value().id);
}

void AccountCtrl::OnRead(bool result) {
    QueueQuietly(result ? "tx_code_account_syncSuccess" : "tx_code_account_syncFailed");
    // A read can succeed and still show another device's copy, so both hints may be queued and
    // then shown in order.
    if (result && DataController::tag_isConflict) QueueQuietly("tx_code_account_confilct");
    MainHintCtrl::instance->ShowHintText();
    UpdateUI();
}

void AccountCtrl::OnClickUpLoad() {
    SoundCtrl::Play(SoundType::Click);
    const auto& user = AuthController::GetUser();
    if (!user) return;
    // More than a check: a profile without an owner is marked as this account's and saved here,
    // before any confirmation.
    if (!DataController::ClaimProfile(*user)) {
        Tell("tx_code_account_notyou");
    } else if (!DataController::NetUserData) {
        DoUpLoad();  // as a first copy: one that the panel has not shown stands, and the upload is refused
    } else {
        m_Dealt.Init(Util::ToLanguageText("tx_code_account_cover"), [this] { DoUpLoad(); });
    }
}

void AccountCtrl::DoUpLoad() {
    DataController::UploadDataCallback = Await(&AccountCtrl::OnUploaded);
    DataController::Instance().UploadUserData();
}

void AccountCtrl::OnUploaded(bool result) {
    if (!result) return TellQuietly("tx_code_account_uploadFailed");
    QueueQuietly("tx_code_account_uploadSuccess");
    // The upload leaves the known record marked as stale, and a download is refused until a read
    // has cleared that mark. The read also brings the new figures into the panel.
    SyncData();
}

void AccountCtrl::DownLoad() {
    SoundCtrl::Play(SoundType::Click);
    // Tested first because a failed read drops the record too. Only after a good read does a
    // missing record mean that the account has none.
    if (DataController::Instance().NeedsRefresh()) {
        Tell("tx_code_account_pleaseUpdate");
    } else if (DataController::NetUserData) {
        m_Dealt.Init(Util::ToLanguageText("tx_code_account_coverLocal"), [this] { DoDownLoad(); });
    } else {
        Tell("tx_code_account_notexit");
    }
}

void AccountCtrl::DoDownLoad() {
    if (!DataController::Instance().StoreNetData()) return TellQuietly("tx_code_account_syncFailed");
    // Sent before Identify names the downloaded profile. The exchange also restarts the count:
    // with 90 on it, the event carries 90 and the player's counter goes back to 0.
    Track::Event("logout", {{"online_time", std::exchange(Player::Instance().online_time, 0)}});
    // The record is present here, since StoreNetData returns false without one.
    Track::Identify(DataController::NetUserData->uid);
    if (const auto& user = AuthController::GetUser()) Track::Login(user->id);
    Tell("tx_code_account_updateSuccess");

    // Start-up runs again, on the downloaded profile.
    MainCtrl::hasLoad = false;
    FileCtrl::Instance().ChangeFinishInit(false);
    HookCtrl::Instance().Stop();
    Scenes::Load("Main");
}

void AccountCtrl::Close() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
}
