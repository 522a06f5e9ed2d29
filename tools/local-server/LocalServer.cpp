#include "LocalServer.h"

#include <QTcpSocket>
#include <stdexcept>

#include "online/net/Frame.h"

namespace server {

LocalServer::LocalServer(const Settings& settings)
    : database_(settings.databasePath),
      rankLists_(database_, settings.season),
      web_(database_, settings),
      webPort_(web_.Listen(settings.webPort)) {
    if (webPort_ == 0 || !games_.listen(QHostAddress::LocalHost, settings.gamePort)) {
        throw std::runtime_error("a port is taken; is a local server running already?");
    }
    QObject::connect(&games_, &QTcpServer::newConnection, &games_, [this] {
        while (QTcpSocket* socket = games_.nextPendingConnection()) Serve(*socket);
    });
}

void LocalServer::Serve(QTcpSocket& socket) {
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this, &socket, reader = FrameReader()]() mutable {
        reader.Append(socket.readAll().toStdString());
        while (const auto message = reader.Next()) {
            if (const auto reply = rankLists_.Answer(*message))
                socket.write(QByteArray::fromStdString(EncodeFrame(*reply)));
        }
        if (reader.IsBroken()) socket.abort();
    });
}

}  // namespace server
