#include "platform/store/SqlitePreferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Disk.h"
#include "engine/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct StoreError : std::runtime_error {
    explicit StoreError(sqlite3* database) : runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}
    StoreError(const std::string& what, int code) : runtime_error(what), code(code) {}

    // The file itself is at fault, rather than the disk or the permissions.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

// What the player is told of a failed write.
engine::StoreFault FaultOf(const StoreError& error) {
    using engine::StoreFault;
    switch (error.code & 0xff) {
        case SQLITE_FULL:
            return StoreFault::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:  // mostly a journal that the folder will not take
        case SQLITE_AUTH:
            return StoreFault::ReadOnly;
        case SQLITE_IOERR:
            return StoreFault::DiskError;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return StoreFault::Damaged;
        default:
            return StoreFault::Other;
    }
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters = {})
        : database_(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK) throw StoreError(database);
        int index = 0;
        for (const std::string_view text : parameters) {
            sqlite3_bind_text64(statement_, ++index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    // True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw StoreError(database_);
        return result == SQLITE_ROW;
    }

    std::string Column(int index) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, index));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, index)))
                     : std::string();
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path named = file;
    named += suffix;
    return named;
}

// Where the store begun in place of a damaged one is built, before it takes the damaged one's name.
fs::path BegunStoreOf(const fs::path& file) {
    return WithSuffix(file, ".new");
}

bool Exists(const fs::path& path) {
    std::error_code unknown;  // a name that cannot be looked at is taken for none: what is done with it will say why
    return fs::exists(fs::symlink_status(path, unknown));
}

void RemoveStore(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(WithSuffix(file, "-journal"), ignored);
}

// Renames, and syncs the folder. A rename that was made, but whose folder could not then be synced, is gone on with:
// the old name is gone, so that nothing would be surer for undoing it. Only the failed sync is logged.
void Move(const fs::path& from, const fs::path& to) {
    try {
        Disk::Rename(from, to);
    } catch (const std::exception& error) {
        if (Exists(from)) throw;
        Log::Error(std::string("renamed ") + from.string() + " to " + to.string() +
                   ", but the folder could not be synced: " + error.what());
    }
}

std::shared_ptr<sqlite3> OpenFile(const fs::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    std::shared_ptr<sqlite3> database(opened, sqlite3_close);
    if (result != SQLITE_OK) throw StoreError(opened);
    Statement(opened, "PRAGMA synchronous = EXTRA").Step();
    Statement(opened, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)").Step();
    return database;
}

// A new store holding the values, in one commit that is on the disk when this returns. What a failure leaves of it is
// removed.
void Build(const fs::path& file, const std::map<std::string, std::string>& values) {
    RemoveStore(file);  // a try that a stop cut short
    try {
        const std::shared_ptr<sqlite3> database = OpenFile(file);
        Statement(database.get(), "BEGIN IMMEDIATE").Step();
        for (const auto& [key, value] : values)
            Statement(database.get(), "INSERT INTO preferences VALUES (?, ?)", {key, value}).Step();
        Statement(database.get(), "COMMIT").Step();
    } catch (...) {
        RemoveStore(file);
        throw;
    }
}

}  // namespace

void KeepPrivate(const fs::path& folder) {
    umask(S_IRWXG | S_IRWXO);
    std::error_code ignored;  // a folder that cannot be made shows when the store is opened
    fs::create_directories(folder, ignored);
    // What an older build left readable to others.
    constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
    fs::permissions(folder, kOthers, fs::perm_options::remove, ignored);
    for (auto entry = fs::recursive_directory_iterator(folder, ignored); entry != fs::recursive_directory_iterator();
         entry.increment(ignored)) {
        if (!entry->is_symlink(ignored)) fs::permissions(entry->path(), kOthers, fs::perm_options::remove, ignored);
    }
}

SqlitePreferences::SqlitePreferences(const fs::path& folder, const std::string& logFile)
    : file_(folder / "preferences.sqlite") {
    KeepPrivate(folder);
    folderLock_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock_ >= 0 && flock(folderLock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folderLock_);
        throw FolderInUse("The game is already running on " + folder.string() + ".");
    }
    if (!logFile.empty()) Log::WriteToFile((folder / logFile).string());

    Log::Guard("cannot open " + file_.string(), [this] {
        FinishBegunStore();
        ReplacingDamage([this] { Open(); });
    });
}

SqlitePreferences::~SqlitePreferences() {
    database_.reset();
    if (folderLock_ >= 0) close(folderLock_);
}

// A stop between the moves of a replacement leaves the new store finished under its own name and the damaged one kept:
// it takes the place. A stop before them leaves the damaged store in place, to be replaced again.
void SqlitePreferences::FinishBegunStore() {
    const fs::path begun = BegunStoreOf(file_);
    if (!Exists(begun)) return;
    if (Exists(file_)) return RemoveStore(begun);
    Move(begun, file_);
}

void SqlitePreferences::Open() {
    const std::shared_ptr<sqlite3> database = OpenFile(file_);
    // Whatever can be read is kept, from a damaged store as well, for the store that is begun in its place.
    std::map<std::string, std::string> values;
    try {
        for (Statement rows(database.get(), "SELECT key, value FROM preferences"); rows.Step();)
            values[rows.Column(0)] = rows.Column(1);
    } catch (const StoreError&) {
        values_ = std::move(values);
        throw;
    }
    values_ = std::move(values);

    // A store that reads whole can still be damaged where only a write goes, as in the index of its keys.
    Statement check(database.get(), "PRAGMA integrity_check(1)");
    if (check.Step() && check.Column(0) != "ok") throw StoreError(check.Column(0), SQLITE_CORRUPT);

    // Only a store that was found sound is ever written to.
    database_ = database;
}

// Builds a new store beside the damaged one with every value held, the changes among them, then keeps the damaged one
// under another name and moves the new one into its place. Until the new one is finished, the damaged one stays where
// it was: a failure leaves it there to be replaced at the next flush or start.
void SqlitePreferences::Replace(const std::string& why) {
    database_.reset();
    const fs::path aside = Disk::UnreadableName(file_);
    const fs::path begun = BegunStoreOf(file_);
    std::map<std::string, std::string> values = values_;
    // A store kept before this one in the same run, of which the player has not yet heard, is told with it.
    std::vector<std::string> kept = SetAsideAs();
    if (std::ranges::find(kept, aside.string()) == kept.end()) kept.push_back(aside.string());
    values[kKeptKey] = nlohmann::json(kept).dump();
    Build(begun, values);
    try {
        Move(file_, aside);
    } catch (...) {
        RemoveStore(begun);
        throw;
    }
    // A journal that the damaged store could not take back belongs to it, and would be taken back into the new one.
    if (const fs::path journal = WithSuffix(file_, "-journal"); Exists(journal))
        Move(journal, WithSuffix(aside, "-journal"));
    std::string oneLine = why;
    std::ranges::replace(oneLine, '\n', ' ');
    Log::Error("the preference store was damaged (" + oneLine + ") and is kept as " + aside.string() +
               (values_.empty() ? "" : "; what could be read of it goes on in a new store"));
    values_ = std::move(values);
    damaged_ = false;
    Move(begun, file_);  // should this fail, the next start finishes it
    Open();
}

void SqlitePreferences::ReplacingDamage(const std::function<void()>& step) {
    try {
        step();
    } catch (const StoreError& error) {
        if (!error.IsDamage()) throw;
        damaged_ = true;
        Replace(error.what());
    }
}

std::vector<std::string> SqlitePreferences::SetAsideAs() const {
    const auto kept = Get(kKeptKey);
    if (!kept) return {};
    const nlohmann::json names = nlohmann::json::parse(*kept, nullptr, false);
    if (!names.is_array()) return {*kept};  // as it was kept before there could be more than one
    std::vector<std::string> said;
    for (const nlohmann::json& name : names) {
        if (name.is_string()) said.push_back(name.get<std::string>());
    }
    return said;
}

std::optional<std::string> SqlitePreferences::Get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void SqlitePreferences::Set(const std::string& key, std::optional<std::string> value) {
    if (Get(key) == value) return;
    changed_.insert(key);
    if (value) {
        values_[key] = std::move(*value);
    } else {
        values_.erase(key);
    }
}

bool SqlitePreferences::Flush() {
    if (changed_.empty()) return true;
    fault_ = engine::StoreFault::NotOpen;
    if (!database_ || sqlite3_db_readonly(database_.get(), "main") == 1) OpenAgain();

    Log::Guard("cannot save to " + file_.string(), [this] {
        if (damaged_) {
            fault_ = engine::StoreFault::Damaged;  // until a sound store has taken its place
            Replace("found at the start");
        } else if (!database_) {
            throw std::runtime_error("the store is not open");
        } else {
            ReplacingDamage([this] { WriteChanges(); });
        }
        changed_.clear();
    });

    if (changed_.empty()) fault_ = engine::StoreFault::None;
    return changed_.empty();
}

// A store that could not be begun at the start, where no file held anything, or that could only be opened for
// reading, is opened again at a flush, with what the game has set since: its folder may since have been let be
// written. A file that was there and could not be opened is left as it is, for the next start.
void SqlitePreferences::OpenAgain() {
    std::error_code absent;
    if (!database_ && fs::file_size(file_, absent) > 0 && !absent) return;
    std::map<std::string, std::string> held = std::move(values_);
    try {
        Open();
    } catch (const StoreError& error) {
        values_ = std::move(held);
        fault_ = FaultOf(error);
        Log::Warning("cannot open " + file_.string() + " again: " + error.what());
        return;
    }
    for (const std::string& key : changed_) {
        if (const auto value = held.find(key); value != held.end()) {
            values_[key] = value->second;
        } else {
            values_.erase(key);
        }
    }
}

void SqlitePreferences::WriteChanges() {
    sqlite3* database = database_.get();
    try {
        Statement(database, "BEGIN IMMEDIATE").Step();
        for (const std::string& key : changed_) {
            if (const auto value = Get(key)) {
                Statement(database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, *value}).Step();
            } else {
                Statement(database, "DELETE FROM preferences WHERE key = ?", {key}).Step();
            }
        }
        Statement(database, "COMMIT").Step();
    } catch (const StoreError& error) {
        fault_ = FaultOf(error);
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace platform
