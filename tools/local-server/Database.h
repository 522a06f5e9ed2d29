#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

// The local server's SQLite file. Values only ever reach a statement as bound parameters.
class Database {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    // Both throw std::runtime_error with SQLite's message.
    explicit Database(const std::string& path);
    std::vector<Row> Run(const std::string& sql, std::initializer_list<Value> parameters = {});

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace server
