#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

// One connection to the local server's SQLite file. Values only ever reach a statement as bound parameters. Several
// connections, each on a thread of its own, may share the file: it is kept in write-ahead mode, so that one reads while
// another writes, and a write waits its turn behind another's.
class Database {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    // Both throw std::runtime_error with SQLite's message.
    explicit Database(const std::string& path);
    std::vector<Row> Run(const std::string& sql, std::initializer_list<Value> parameters = {});

    // Makes each commit from now on take so much longer, as on a disk slower than this one.
    void DelayCommits(std::chrono::milliseconds delay);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace server
