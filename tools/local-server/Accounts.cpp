#include "Accounts.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <array>

#include "Database.h"
#include "online/Names.h"

namespace server {
namespace {

constexpr int kPasswordRounds = 100'000;
constexpr int kHashBytes = 32;
// The cleaning of names that accounts are keyed by: raised whenever that cleaning changes what it keeps, so that the
// accounts are keyed again at the next start.
constexpr std::int64_t kNamesCleaning = 2;

std::string RandomHex() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex().toStdString();
}

std::string TokenHash(const std::string& token) {
    return QCryptographicHash::hash(QByteArray::fromStdString(token), QCryptographicHash::Sha256).toHex().toStdString();
}

}  // namespace

Accounts::Accounts(Database& database, std::function<std::int64_t()> unixMilliseconds)
    : database_(database), unixMilliseconds_(std::move(unixMilliseconds)) {
    database_.Run("CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, name TEXT UNIQUE, password TEXT)");
    database_.Run("CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, account TEXT, issued INTEGER)");
    // An older server kept no time of login: its tokens count from now.
    bool timed = false;
    for (const Database::Row& column : database_.Run("PRAGMA table_info(tokens)")) {
        timed = timed || std::get<std::string>(column[1]) == "issued";
    }
    if (!timed) {
        database_.Run("ALTER TABLE tokens ADD COLUMN issued INTEGER");
        database_.Run("UPDATE tokens SET issued = ?", {unixMilliseconds_()});
    }
    // So that forgetting the expired ones at each login does not read them all.
    database_.Run("CREATE INDEX IF NOT EXISTS tokens_by_login ON tokens (issued)");
    database_.Run("CREATE TABLE IF NOT EXISTS records (account TEXT PRIMARY KEY, record TEXT)");
    KeyByCleanNames();
}

void Accounts::KeyByCleanNames() {
    // Which cleaning of names the accounts' names were last keyed by. Accounts that are opened later go by clean names
    // already, so that this is done once for each cleaning rather than at every start.
    database_.Run("CREATE TABLE IF NOT EXISTS account_names (cleaning INTEGER)");
    const auto done = database_.Run("SELECT cleaning FROM account_names");
    if (!done.empty() && std::get<std::int64_t>(done[0][0]) >= kNamesCleaning) return;

    // A page at a time, so that many accounts are never all held at once.
    constexpr std::int64_t kPage = 1000;
    for (std::int64_t after = 0;;) {
        const auto rows = database_.Run("SELECT rowid, id, name FROM accounts WHERE rowid > ? ORDER BY rowid LIMIT ?",
                                        {after, kPage});
        for (const Database::Row& row : rows) {
            const auto& name = std::get<std::string>(row[2]);
            const std::string cleaned = OnlineNames::Clean(name);
            // Where the name is another's already, the account keeps the name that it had.
            if (!cleaned.empty() && cleaned != name) {
                database_.Run("UPDATE OR IGNORE accounts SET name = ? WHERE id = ?", {cleaned, row[1]});
            }
        }
        if (rows.size() < static_cast<std::size_t>(kPage)) break;
        after = std::get<std::int64_t>(rows.back()[0]);
    }
    database_.Run("DELETE FROM account_names");
    database_.Run("INSERT INTO account_names VALUES (?)", {kNamesCleaning});
}

std::optional<Accounts::Attempt> Accounts::BeginLogIn(const std::string& name, const std::string& password) {
    Attempt attempt{.name = OnlineNames::Clean(name)};
    if (attempt.name.empty() || password.empty()) return std::nullopt;
    const auto known = database_.Run("SELECT id, password FROM accounts WHERE name = ?", {attempt.name});
    // The id is random, so it also serves as the salt.
    attempt.id = known.empty() ? RandomHex() : std::get<std::string>(known[0][0]);
    if (!known.empty()) attempt.knownHash = std::get<std::string>(known[0][1]);
    return attempt;
}

std::string Accounts::PasswordHash(const std::string& password, const std::string& salt) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, QByteArray::fromStdString(password),
                                              QByteArray::fromStdString(salt), kPasswordRounds, kHashBytes)
        .toHex()
        .toStdString();
}

bool Accounts::Admits(const Attempt& attempt, const std::string& passwordHash) {
    return !attempt.knownHash || *attempt.knownHash == passwordHash;
}

std::optional<std::string> Accounts::EndLogIn(Database& database, const Attempt& attempt,
                                              const std::string& passwordHash, std::int64_t now) {
    if (!Admits(attempt, passwordHash)) return std::nullopt;
    if (!attempt.knownHash) {
        // Read where the accounts are written, so that it sees every first login before it.
        if (!database.Run("SELECT id FROM accounts WHERE name = ?", {attempt.name}).empty()) {
            return std::nullopt;  // another first login under this name came in between, with its own salt
        }
        database.Run("INSERT INTO accounts VALUES (?, ?, ?)", {attempt.id, attempt.name, passwordHash});
    }
    database.Run("DELETE FROM tokens WHERE issued < ?", {OldestValidLogin(now)});
    std::string token = RandomHex();
    database.Run("INSERT INTO tokens VALUES (?, ?, ?)", {TokenHash(token), attempt.id, now});
    return token;
}

std::int64_t Accounts::OldestValidLogin(std::int64_t now) {
    return now - kTokenLifetime.count();
}

void Accounts::LogOut(Database& database, const std::string& token) {
    database.Run("DELETE FROM tokens WHERE hash = ?", {TokenHash(token)});
}

std::optional<Account> Accounts::Holder(const std::string& token) {
    const auto rows =
        database_.Run("SELECT id, name FROM accounts JOIN tokens ON account = id WHERE hash = ? AND issued >= ?",
                      {TokenHash(token), OldestValidLogin(unixMilliseconds_())});
    if (rows.empty()) return std::nullopt;
    return Account{std::get<std::string>(rows[0][0]), std::get<std::string>(rows[0][1])};
}

std::optional<std::string> Accounts::Record(const Account& account) {
    const auto rows = database_.Run("SELECT record FROM records WHERE account = ?", {account.id});
    if (rows.empty()) return std::nullopt;
    return std::get<std::string>(rows[0][0]);
}

void Accounts::SetRecord(Database& database, const std::string& accountId, const std::string& record) {
    database.Run("REPLACE INTO records VALUES (?, ?)", {accountId, record});
}

}  // namespace server
