#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/Services.h"

struct sqlite3;

namespace platform {

// Another copy of the game is using the folder.
struct FolderInUse : std::runtime_error {
    using runtime_error::runtime_error;
};

// Makes the folder, and makes it and all in it its owner's alone (0700 and 0600), as is every file and folder that the
// process makes from then on: the save folder holds the profile, the log and the login.
void KeepPrivate(const std::filesystem::path& folder);

// The preference store: one SQLite file in the save folder, read whole when opened and changed a flush at a time.
// A file that is not a sound store is set aside under another name, which is on the disk before a new store is begun.
// When nothing can be written the game still runs, and every flush logs an error.
class SqlitePreferences : public engine::Preferences {
public:
    // Keeps the folder private. With a log file named, the log is kept in the folder from before the store is opened,
    // so that it tells what opening the store found. Throws FolderInUse.
    explicit SqlitePreferences(const std::filesystem::path& folder, const std::string& logFile = {});
    ~SqlitePreferences() override;
    engine::StoreFault Fault() const override { return fault_; }

    std::optional<std::string> Get(const std::string& key) const override;
    void Set(const std::string& key, std::optional<std::string> value) override;
    bool Flush() override;
    std::vector<std::string> SetAsideAs() const override;
    void SetAsideTold() override { Set(kKeptKey, std::nullopt); }
    std::string Path() const override { return file_.string(); }

private:
    // The new store holds the names of those that it replaced, as a list in JSON, until the player has been told.
    static constexpr auto kKeptKey = "PreferenceStoreKeptAs";

    void FinishBegunStore();
    void Open();
    // A store that fails its own check when it is opened, or a write as damage, is not sound either. The store that
    // takes its place holds every value that could be read from it, and is finished before the damaged one is moved,
    // so that at every moment the values are in a store that a start reads.
    void Replace(const std::string& why);
    // Runs a step on the store in place; damage that it meets there is kept aside, and the store replaced.
    void ReplacingDamage(const std::function<void()>& step);
    void WriteChanges();

    void OpenAgain();

    std::filesystem::path file_;
    int folderLock_ = -1;
    engine::StoreFault fault_ = engine::StoreFault::None;  // of the last flush that had changes
    std::shared_ptr<sqlite3> database_;
    std::map<std::string, std::string> values_;
    std::set<std::string> changed_;
    bool damaged_ = false;  // the store in place is damaged, and no new one could yet be begun in its place
};

}  // namespace platform
