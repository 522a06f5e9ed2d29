/*
 * Asks SQLite where the index lies, closes the connection, and then overwrites that page through a
 * plain file stream, so that SQLite takes no part in the change.
 */
#include "support/DamagedStore.h"

#include <sqlite3.h>

#include <fstream>
#include <stdexcept>

namespace {

// Returns the first column of the first row. A statement that cannot be prepared stays null,
// yields no row and so throws as well.
long long Ask(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    const long long value = found ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    if (!found) throw std::runtime_error(std::string("no answer to ") + sql);
    return value;
}

}  // namespace

void DamageKeyIndex(const std::string& file) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    const long long page =
        Ask(database, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_preferences_1'");
    const long long size = Ask(database, "PRAGMA page_size");
    sqlite3_close(database);

    std::fstream store(file, std::ios::in | std::ios::out | std::ios::binary);
    // Pages are numbered from 1: page 3 of 4096 bytes starts at 8192.
    store.seekp((page - 1) * size);
    store << std::string(static_cast<std::size_t>(size), '\xab');
    // The count of changes in the header, which a connection reads to learn that its cached pages are stale.
    store.seekg(27);
    const char count = static_cast<char>(store.get());
    // Reading moved the position on, so it is set back. A byte of 255 wraps to 0, which still
    // differs from before.
    store.seekp(27);
    store.put(static_cast<char>(count + 1));
}
