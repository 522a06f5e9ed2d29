#pragma once

#include <optional>
#include <string>

#include "engine/Singleton.h"
#include "online/account/CloudService.h"
#include "online/account/UserData.h"

// Keeps the cloud copy of the profile current, unless another device has written it since this one did.
class DataController : public SingletonMono<DataController> {
public:
    using SingletonMono::SingletonMono;

    // Call this after every change of a currency. It uploads when that is safe, and never troubles the player.
    static void AutoUploadUserData();

    // Queues the conflict notice that came while no menu stood. Start-up then runs the queue.
    static void TellUntoldConflict();

    void Init();
    void SyncNetData(const std::string& userId);
    void UploadUserData();
    // Stores the known record in place of this device's profile. False, with nothing changed, when it cannot be read.
    bool StoreNetData();
    // Drops all that is known of the account's record, and every transfer under way.
    void Forget();

    // Marks the profile as that account's. False when it already belongs to another.
    static bool ClaimProfile(const CloudUser& user);
    // The account has been seen to have no record, so an upload overwrites nothing.
    bool IsKnownEmpty() const { return hasInit && !NetUserData; }
    // The known record may be stale, and must be read again before a download.
    bool NeedsRefresh() const { return needRefesh; }

    static inline std::optional<UserData> NetUserData;  // as last read or written
    static inline bool tag_isConflict = false;          // its token is not this device's

    // Each hears the next result of its kind, and is then cleared.
    static inline CloudCallback LoadDataCallback;
    static inline CloudCallback UploadDataCallback;

private:
    Routine Read(std::string userId);
    void TakeRecord(const engine::WebResponse& response);
    Routine AutoUpload();
    // A deliberate upload replaces whatever copy is there now when the panel has shown one, and otherwise only
    // writes a first copy; an automatic one replaces only the copy last read or written.
    Routine Upload(bool deliberate);
    void NoteUploaded(const UserData& record, const CloudUser& user);
    void NoteConflict();
    void SetLocalToken(const UserData& record);
    void CancelTransfers();
    static void ReportLoad(bool result, const std::string& message);
    static void ReportUpload(bool result, const std::string& message);

    std::string local_codeToken;
    // Names the record as last read or written, for the service to refuse a write over a newer one. Every process
    // reads the record before it uploads, so it need not outlast one; the change token carries what must.
    std::string cloudTag;
    bool tag_Init = false;
    bool hasInit = false;  // the account's record has been read
    bool needRefesh = true;

    // One transfer at a time: crossing ones could leave an older profile in the cloud, or look like a conflict.
    bool transferring = false;
    bool autoUploadWaiting = false;
};
