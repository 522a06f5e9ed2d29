#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace server {

class Database;

struct Account {
    std::string id;
    std::string name;
};

// Who may sign in, and each account's cloud record. Passwords and tokens are kept only as hashes. What it reads, it
// reads through its own connection; what it writes, through the one given, the writer's, so that the writes can be
// made on a thread of their own.
class Accounts {
public:
    // How long a token opens its account after its login.
    static constexpr std::chrono::milliseconds kTokenLifetime = std::chrono::days(30);

    // A login, between looking up its name and comparing its password's hash.
    struct Attempt {
        std::string id;  // also the password's salt
        std::string name;
        std::optional<std::string> knownHash;  // none when this login opens the account
    };

    // Tokens are timed by the clock given, in milliseconds since 1970.
    Accounts(Database& database, std::function<std::int64_t()> unixMilliseconds);

    // A login takes three steps, so that the slow middle one can run on another thread, and the last where the
    // server writes. The first is none for a name that is empty once cleaned, or an empty password.
    std::optional<Attempt> BeginLogIn(const std::string& name, const std::string& password);
    static std::string PasswordHash(const std::string& password, const std::string& salt);
    // Whether the password is right: always for the login that opens the account.
    static bool Admits(const Attempt& attempt, const std::string& passwordHash);
    // A new token, or none for a wrong password, or when another first login under the name came in between. The
    // first login under a name opens its account. Tokens that have expired by `now` are forgotten here.
    static std::optional<std::string> EndLogIn(Database& database, const Attempt& attempt,
                                               const std::string& passwordHash, std::int64_t now);

    static void LogOut(Database& database, const std::string& token);
    std::optional<Account> Holder(const std::string& token);

    // The record's text, exactly as it was written.
    std::optional<std::string> Record(const Account& account);
    static void SetRecord(Database& database, const std::string& accountId, const std::string& record);

private:
    // An older server kept names that the cleaning of names now changes (a Hangul filler before a name, say), so that
    // two accounts could read as one name. Once for each cleaning, each such account goes by its name as it is cleaned
    // now, which its owner's login finds whichever way he types it, unless another account has that name already: then
    // the older account keeps the name that it had, and only its tokens open it, since a login under either name is
    // the other's.
    void KeyByCleanNames();

    // The earliest time of login of a token that is still good.
    static std::int64_t OldestValidLogin(std::int64_t now);

    Database& database_;
    std::function<std::int64_t()> unixMilliseconds_;
};

}  // namespace server
