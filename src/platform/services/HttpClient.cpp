#include "platform/services/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>

namespace platform {

HttpClient::HttpClient() : manager_(std::make_unique<QNetworkAccessManager>()) {}
HttpClient::~HttpClient() = default;

engine::Web::Cancel HttpClient::Send(const engine::WebRequest& request,
                                     std::function<void(engine::WebResponse)> answer) {
    QNetworkRequest outgoing(QUrl(QString::fromStdString(request.url)));
    for (const auto& [name, value] : request.headers) {
        outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    QNetworkReply* reply = request.method == "GET"
                               ? manager_->get(outgoing)
                               : manager_->sendCustomRequest(outgoing, QByteArray::fromStdString(request.method),
                                                             QByteArray::fromStdString(request.body));
    ++waiting_;

    // Qt holds what has come until the reply is finished, so the size is checked while it comes.
    const auto giveUp = [reply] {
        reply->setProperty("givenUp", true);
        reply->abort();
    };
    auto* header = new QTimer(reply);
    header->setSingleShot(true);
    QObject::connect(header, &QTimer::timeout, reply, giveUp);
    QObject::connect(reply, &QNetworkReply::requestSent, header, [header] { header->start(kHeaderMilliseconds); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, header, &QTimer::stop);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, header, giveUp] {
        header->stop();
        if (reply->bytesAvailable() > kMaxReplyBytes) giveUp();
    });
    const auto finished =
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, answer = std::move(answer)] {
            --waiting_;
            reply->deleteLater();
            if (reply->property("givenUp").toBool())
                return answer({0, {}, "the reply is too long, or its header did not end in time"});
            engine::WebResponse response{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                         reply->readAll().toStdString()};
            for (const auto& [name, value] : reply->rawHeaderPairs())
                response.headers.emplace_back(name.toStdString(), value.toStdString());
            if (reply->error() != QNetworkReply::NoError) {
                response.error = reply->errorString().toStdString();
                if (response.Succeeded()) response.status = 0;  // it broke off after the header
            }
            answer(std::move(response));
        });

    return [this, reply, finished] {
        QObject::disconnect(finished);
        --waiting_;
        reply->abort();
        reply->deleteLater();
    };
}

bool HttpClient::IsOnline() const {
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    return std::any_of(addresses.begin(), addresses.end(),
                       [](const QHostAddress& address) { return address.isGlobal(); });
}

}  // namespace platform
