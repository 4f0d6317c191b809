#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

#include "request_policy.h"

class QAbstractNetworkCache;
class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;

namespace services::net {

// What came back from one request. `failure` is set when no whole answer
// came (a refused address, no connection, the time ran out, a TLS error, a
// redirect elsewhere, too large, a sink that could not keep up); it names
// the reason and the host, never the request's headers, path or body.
struct Answer {
    int status = 0;  // 0: no HTTP status
    QByteArray body;
    QString failure;
    bool timedOut = false;  // the policy's clock ran out: the other end said nothing in time
    bool cancelled = false;  // ended by Exchange::cancel

    bool ok() const { return failure.isEmpty() && status >= 200 && status < 300; }
    // "status 404" or the failure: for error texts.
    QString describe() const;
};

// The one way out of the program: each client holds one exchange, made for
// its purpose, and every request it sends is held to that purpose's policy.
// The address is checked before anything is sent, and again for every
// redirect, which is followed only to the same host; the clock and the cap
// are the policy's; TLS errors stay fatal (nothing here ignores them). For
// the public-only reach a host name is looked up first, and every address
// it has must be public.
class Exchange final : public QObject {
public:
    // Takes the chunks of a 2xx answer instead of keeping them, with the
    // answer's announced length (-1: not said); false stops the transfer.
    using Sink = std::function<bool(const QByteArray& chunk, qint64 announced)>;
    using Progress = std::function<void(qint64 sent, qint64 total)>;
    using Done = std::function<void(Answer)>;

    struct Call {
        QNetworkRequest request;
        QByteArray verb = "GET";
        QByteArray body{};
        QHttpMultiPart* parts = nullptr;  // taken over, and sent instead of `body`
        Sink sink{};
        Progress uploaded{};
    };

    explicit Exchange(Purpose purpose, QObject* parent = nullptr);
    // A policy of the caller's: tests shorten the clock or the cap.
    explicit Exchange(Policy policy, QObject* parent = nullptr);
    ~Exchange() override;

    const Policy& policy() const { return policy_; }
    // Answers come from `cache` where the request allows it; taken over.
    void useCache(QAbstractNetworkCache* cache);

    // `done` runs once, on this object's thread: at once when the address
    // is refused, else when the exchange ends. Not after this object is gone.
    void send(Call call, Done done);
    // Ends every request on its way: each `done` hears a cancelled failure.
    // A transfer whose server drips a byte now and then never runs out of
    // time; this is how the user ends it.
    void cancel();

private:
    void sendChecked(Call call, Done done);
    void watch(QNetworkReply* reply, Call call, Done done);

    Policy policy_;
    QNetworkAccessManager* network_;
    std::map<QNetworkReply*, std::function<void()>> cancels_;  // of the requests on their way
};

}  // namespace services::net
