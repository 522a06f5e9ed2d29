#pragma once

#include <optional>
#include <string>

namespace server {

class Database;

struct Account {
    std::string id;
    std::string name;
};

// Who may sign in, and each account's cloud record. Passwords and tokens are kept only as hashes.
class Accounts {
public:
    explicit Accounts(Database& database);

    // A new token, or none for a wrong password. The first login under a name opens its account.
    std::optional<std::string> LogIn(const std::string& name, const std::string& password);
    void LogOut(const std::string& token);
    std::optional<Account> Holder(const std::string& token);

    // The record's text, exactly as it was written.
    std::optional<std::string> Record(const Account& account);
    void SetRecord(const Account& account, const std::string& record);

private:
    Database& database_;
};

}  // namespace server
