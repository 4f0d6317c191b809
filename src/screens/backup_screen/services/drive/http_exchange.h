#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace backup {

// What came back from one request. `failure` is set when no whole answer
// came (no connection, time-out, a TLS error, too large, a sink that could
// not keep up); it names the reason, never the request's headers or body.
struct HttpAnswer {
    int status = 0;  // 0: no HTTP status
    QByteArray body;
    QString failure;

    bool ok() const { return failure.isEmpty() && status >= 200 && status < 300; }
    // "status 404" or the failure: for error texts.
    QString describe() const;
};

// Sends the cloud drive's requests: each with a transfer time-out, no
// redirects followed, a cap on the answer, and TLS errors left fatal (nothing
// here ever ignores them).
class HttpExchange final : public QObject {
public:
    // Takes the chunks of an answer instead of keeping them; false stops the
    // transfer.
    using Sink = std::function<bool(QNetworkReply& reply, const QByteArray& chunk)>;

    HttpExchange(std::chrono::milliseconds timeout, qint64 replyCap, QObject* parent = nullptr);

    QNetworkAccessManager& network() { return *network_; }
    QNetworkRequest request(const QUrl& url) const;

    // Watches a sent request; `done` runs once when it ends. With a sink the
    // answer's body goes there (up to `cap` bytes) unless the status is not
    // 2xx, when it is kept as the body like any other answer.
    void watch(QNetworkReply* reply, std::function<void(HttpAnswer)> done, Sink sink = {}, qint64 cap = 0);

private:
    std::chrono::milliseconds timeout_;
    qint64 replyCap_;
    QNetworkAccessManager* network_;
};

}  // namespace backup
