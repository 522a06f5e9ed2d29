#pragma once

#include <QHttpServer>

#include "Accounts.h"
#include "Settings.h"

namespace server {

// Everything that the game asks for over HTTP: time, version, notices, address and province, logins and cloud records.
class WebServices {
public:
    WebServices(Database& database, const Settings& settings);
    // The port that it listens on; 0 when it cannot.
    quint16 Listen(quint16 port) { return http_.listen(QHostAddress::LocalHost, port); }

private:
    void AddPublicPages(const Settings& settings);
    void AddAccountPages();

    QHttpServerResponse LogIn(const QHttpServerRequest& request);
    QHttpServerResponse LogOut(const QHttpServerRequest& request);
    QHttpServerResponse Describe(const QHttpServerRequest& request);
    QHttpServerResponse Record(const QString& id, const QHttpServerRequest& request);
    std::optional<Account> Caller(const QHttpServerRequest& request);

    Accounts accounts_;
    QHttpServer http_;
};

}  // namespace server
