#include "Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <thread>

namespace server {
namespace {

// How long a statement waits for another connection's write to end. A writer holds the file for one transaction, a
// commit on a slow disk included.
constexpr int kBusyMilliseconds = 10'000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(statement, index)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, index);
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            return text ? std::string(text, text + sqlite3_column_bytes(statement, index)) : std::string();
    }
}

// The file holds every cloud copy and the passwords' hashes, so it is its owner's alone. SQLite gives its journals
// the database's own permissions; those left by an older server are closed too. By name only: a descriptor of the file
// opened and closed here would drop every lock that SQLite holds on it in this process, and another process could then
// fold the log in and delete it under a connection that still writes to it.
void KeepPrivate(const std::string& path) {
    if (path.empty() || path == ":memory:") return;
    // A new file is made here, private from the start: on a file that was not there, nobody holds a lock to drop.
    if (const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0) {
        ::close(made);
    }
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) ::chmod((path + suffix).c_str(), S_IRUSR | S_IWUSR);
}

}  // namespace

Database::Database(const std::string& path) : handle_(nullptr, sqlite3_close) {
    KeepPrivate(path);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    handle_.reset(opened);
    Check(status);
    Check(sqlite3_busy_timeout(handle_.get(), kBusyMilliseconds));
    // A commit is on disk before it returns, so that what the server has answered outlasts a power cut.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
}

std::vector<Database::Row> Database::Run(const std::string& sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const Value& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
    }
    Check(status);
    return rows;
}

void Database::DelayCommits(std::chrono::milliseconds delay) {
    // The delay is carried in the hook's own word, so that it is the hook's whatever becomes of this object. The hook
    // runs while the commit holds the file, as a slow sync would.
    sqlite3_commit_hook(
        handle_.get(),
        [](void* milliseconds) {
            std::this_thread::sleep_for(std::chrono::milliseconds(reinterpret_cast<std::intptr_t>(milliseconds)));
            return 0;
        },
        reinterpret_cast<void*>(static_cast<std::intptr_t>(delay.count())));
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(handle_.get()));
}

}  // namespace server
