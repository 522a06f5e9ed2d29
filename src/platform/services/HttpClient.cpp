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

    // The body is taken out of Qt as it comes. Qt's network thread stops reading from the socket while its buffer is
    // full, however long this thread is busy, so no more than the buffer and the largest reply are ever held.
    reply->setReadBufferSize(kReadBufferBytes);
    auto body = std::make_shared<std::string>();
    const auto giveUp = [reply] {
        reply->setProperty("givenUp", true);
        reply->abort();
    };
    const auto take = [reply, body, giveUp] {
        const QByteArray more = reply->readAll();
        if (std::ssize(*body) + more.size() > kMaxReplyBytes) return giveUp();
        body->append(more.constData(), static_cast<std::size_t>(more.size()));
    };
    auto* header = new QTimer(reply);
    header->setSingleShot(true);
    QObject::connect(header, &QTimer::timeout, reply, giveUp);
    QObject::connect(reply, &QNetworkReply::requestSent, header, [header] { header->start(kHeaderMilliseconds); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, header, &QTimer::stop);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, body] {
        // Room for the body as it is announced, so that it does not grow by copies.
        const std::int64_t announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > 0) body->reserve(static_cast<std::size_t>(std::min(announced, kMaxReplyBytes)));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [header, take] {
        header->stop();
        take();
    });
    QTimer::singleShot(kExchangeMilliseconds, reply, giveUp);
    const auto finished =
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, body, take, answer = std::move(answer)] {
            --waiting_;
            reply->deleteLater();
            if (!reply->property("givenUp").toBool()) take();
            if (reply->property("givenUp").toBool())
                return answer({0, {}, "the reply is too long, or it did not end in time"});
            engine::WebResponse response{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                         std::move(*body)};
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
