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
    // A login, between looking up its name and comparing its password's hash.
    struct Attempt {
        std::string id;  // also the password's salt
        std::string name;
        std::optional<std::string> knownHash;  // none when this login opens the account
    };

    explicit Accounts(Database& database);

    // A login takes three steps, so that the slow middle one can run on another thread. The first is none for a
    // name that is empty once cleaned, or an empty password.
    std::optional<Attempt> BeginLogIn(const std::string& name, const std::string& password);
    static std::string PasswordHash(const std::string& password, const std::string& salt);
    // A new token, or none for a wrong password. The first login under a name opens its account.
    std::optional<std::string> EndLogIn(const Attempt& attempt, const std::string& passwordHash);

    void LogOut(const std::string& token);
    std::optional<Account> Holder(const std::string& token);

    // The record's text, exactly as it was written.
    std::optional<std::string> Record(const Account& account);
    void SetRecord(const Account& account, const std::string& record);

private:
    Database& database_;
};

}  // namespace server
