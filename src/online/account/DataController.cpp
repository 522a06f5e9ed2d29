#include "online/account/DataController.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WebCall.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "life/hints/MainHintCtrl.h"
#include "online/account/AuthController.h"
#include "online/analytics/Track.h"

namespace {

constexpr auto kTokenKey = "codeToken";
constexpr auto kServiceError = "Handle the error";

bool conflictUntold = false;  // found while no menu stood

void QueueConflictNotice(MainHintCtrl& hints) {
    hints.ShowMainOtherHint(Util::ToLanguageText("tx_code_account_confilct"), SoundType::PopTab, false,
                            HintType_MainOther::Common);
}

void WarnOfConflict() {
    MainHintCtrl* hints = MainHintCtrl::instance;
    if (!hints) {
        conflictUntold = true;  // in a life: the menu tells it when it next starts
        return;
    }
    QueueConflictNotice(*hints);
    // Start-up runs the queue itself when the menu is ready.
    if (!MainCtrl::duringLoad) hints->ShowHintText();
}

}  // namespace

void DataController::TellUntoldConflict() {
    if (std::exchange(conflictUntold, false) && tag_isConflict) QueueConflictNotice(*MainHintCtrl::instance);
}

void DataController::Init() {
    if (std::exchange(tag_Init, true)) return;
    local_codeToken = PlayerPrefs::GetString(kTokenKey);
}

void DataController::AutoUploadUserData() {
    if (!AuthController::hasLogin()) return;
    // One that is still waiting its turn will take the newest profile anyway.
    DataController& self = Instance();
    if (!std::exchange(self.autoUploadWaiting, true)) self.StartRoutine(self.AutoUpload());
}

Routine DataController::AutoUpload() {
    while (transferring) co_await NextFrame();
    autoUploadWaiting = false;
    const bool inStep = hasInit && !(NetUserData && tag_isConflict);
    if (inStep && ClaimProfile(*AuthController::GetUser())) co_await Upload(false);
}

bool DataController::ClaimProfile(const CloudUser& user) {
    std::string& owner = PlayerPrfsTools::PlayData.userId;
    if (owner.empty()) {
        owner = user.id;
        PlayerPrfsTools::SaveUserData();
    }
    return owner == user.id;
}

void DataController::SyncNetData(const std::string& userId) {
    if (tag_Init && AuthController::hasLogin()) {
        StartRoutine(Read(userId));
    } else {
        ReportLoad(false, "not Init!");
    }
}

Routine DataController::Read(std::string userId) {
    while (transferring) co_await NextFrame();
    transferring = true;
    WebCall call(CloudService::Read(*AuthController::GetUser(), userId));
    co_await call.Finish(CloudService::kTimeoutSeconds);
    transferring = false;
    TakeRecord(call.Response());
}

void DataController::TakeRecord(const engine::WebResponse& response) {
    // Until the answer proves good nothing is known, which is not the same as knowing that there is no record.
    NetUserData.reset();
    cloudTag.clear();
    hasInit = false;
    needRefesh = true;
    if (!response.Succeeded()) return ReportLoad(false, kServiceError);
    if (response.body.size() > CloudService::kMaxRecordBytes) return ReportLoad(false, "the cloud copy is too large");
    const auto tag = CloudService::TagOf(response);
    if (!tag) return ReportLoad(false, "the cloud copy's tag cannot be sent back");
    try {
        if (CloudService::HasRecord(response)) NetUserData = UserData::FromJson(response.body);
    } catch (const std::exception& error) {
        return ReportLoad(false, std::string("Handle the Exception") + error.what());
    }
    if (NetUserData) tag_isConflict = NetUserData->codeToken != local_codeToken;
    cloudTag = *tag;
    hasInit = true;
    needRefesh = false;
    ReportLoad(true, "Load Success!");
}

void DataController::ReportLoad(bool result, const std::string& message) {
    if (LoadDataCallback) {
        std::exchange(LoadDataCallback, {})(result, message);
    } else if (result && tag_isConflict) {
        WarnOfConflict();
    }
}

void DataController::UploadUserData() {
    if (!AuthController::hasLogin()) return ReportUpload(false, "no account");
    StartRoutine(Upload(true));
}

Routine DataController::Upload(bool deliberate) {
    while (transferring) co_await NextFrame();
    const CloudUser user = *AuthController::GetUser();
    const UserData record = UserData::FromProfile(
        user.displayName, NetUserData ? NetUserData->uid : PlayerPrefs::GetString(GameDataController::kGuestIdKey));
    if (record.udata.empty()) {
        Log::Error("Uploaddata Null");
        ReportUpload(false, "Uploaddata Null");
        co_return;
    }

    transferring = true;
    std::optional<std::string> knownTag;
    if (NetUserData) knownTag = cloudTag;
    if (deliberate && NetUserData) {
        // The player has chosen to replace the copy that the panel shows, which is named by a fresh read. With none
        // shown, nothing is replaced.
        WebCall read(CloudService::Read(user, user.id));
        co_await read.Finish(CloudService::kTimeoutSeconds);
        const auto readTag = CloudService::TagOf(read.Response());
        if (!read.Response().Succeeded() || !readTag) {
            transferring = false;
            co_return ReportUpload(false, kServiceError);
        }
        knownTag = CloudService::HasRecord(read.Response()) ? readTag : std::nullopt;
    }
    WebCall call(CloudService::Write(user, record.ToJson(), knownTag));
    co_await call.Finish(CloudService::kTimeoutSeconds);
    transferring = false;
    if (CloudService::IsConflict(call.Response())) {
        NoteConflict();
        co_return;
    }
    // A tag that cannot be sent back leaves the copy unnamed: it is taken as not written, and the next read shows it
    // as another device's.
    const auto writtenTag = CloudService::TagOf(call.Response());
    const bool written = call.Response().Succeeded() && writtenTag;
    if (written) {
        cloudTag = *writtenTag;
        NoteUploaded(record, user);
    }
    ReportUpload(written, written ? "UploadUserData Success" : kServiceError);
}

// Another device has written the record since this one read it, so it stands, and the player chooses which copy wins.
void DataController::NoteConflict() {
    tag_isConflict = true;
    hasInit = false;  // what is there now is unknown, and no automatic upload goes before it has been read
    needRefesh = true;
    if (UploadDataCallback) return ReportUpload(false, "conflict");
    WarnOfConflict();
}

void DataController::NoteUploaded(const UserData& record, const CloudUser& user) {
    needRefesh = true;
    if (!NetUserData) NetUserData = record;
    NetUserData->codeToken = record.codeToken;
    SetLocalToken(record);
    Track::Identify(record.uid);
    Track::Login(user.id);
}

void DataController::ReportUpload(bool result, const std::string& message) {
    if (UploadDataCallback) std::exchange(UploadDataCallback, {})(result, message);
}

bool DataController::StoreNetData() {
    if (!NetUserData || !NetUserData->IsPlayable()) return false;
    CancelTransfers();
    PlayerPrfsTools::StoreDownloaded(NetUserData->udata, NetUserData->hdata);
    PlayerPrefs::SetString(PlayerPrfsTools::kRegisterTimeKey, NetUserData->register_time);
    SetLocalToken(*NetUserData);
    return true;
}

void DataController::SetLocalToken(const UserData& record) {
    local_codeToken = record.codeToken;
    tag_isConflict = false;
    PlayerPrefs::SetString(kTokenKey, record.codeToken);
    PlayerPrefs::SetString(GameDataController::kGuestIdKey, record.uid);
    PlayerPrefs::Save();
}

void DataController::Forget() {
    NetUserData.reset();
    cloudTag.clear();
    hasInit = false;
    needRefesh = true;
    CancelTransfers();
}

void DataController::CancelTransfers() {
    StopAllRoutines();
    transferring = false;
    autoUploadWaiting = false;
    ReportLoad(false, "cancelled");
    ReportUpload(false, "cancelled");
}
