#pragma once

#include <QTcpServer>

#include "Database.h"
#include "RankLists.h"
#include "Settings.h"
#include "WebServices.h"

namespace server {

// Stands in for all that lies outside the game, on 127.0.0.1 only. It works while its thread's event loop runs.
class LocalServer {
public:
    // Throws when the database cannot be opened or a port is taken.
    explicit LocalServer(const Settings& settings);

    std::uint16_t GamePort() const { return games_.serverPort(); }
    std::uint16_t WebPort() const { return webPort_; }

private:
    void Serve(QTcpSocket& socket);

    Database database_;
    RankLists rankLists_;
    WebServices web_;
    QTcpServer games_;
    std::uint16_t webPort_;
};

}  // namespace server
