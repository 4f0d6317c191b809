/*
 * Sends HTTP requests under a policy of reach, time, redirects and reply size, and hands each
 * outcome to a callback as an Answer. A call passes the address check, then a name lookup if only
 * public HTTPS is allowed, and then goes to the network manager. From there a shared Transfer
 * links the reply's signal handlers: they gather or sink the bytes, and whichever ends the
 * transfer early records why. The finished handler turns that record, or the reply's own error,
 * into the Answer.
 */
#include "exchange.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

namespace services::net {

namespace {

// One request on its way.
struct Transfer {
    Exchange::Sink sink;
    bool timedOut = false;
    bool cancelled = false;
    qint64 cap = 0;
    // Counts sunk bytes as well as kept ones, so the cap holds for both.
    qint64 received = 0;
    QByteArray body;
    QString stopped;  // why the transfer was ended here

    // Only a 2xx body goes to the sink; the body of an error status is kept for the Answer, so a
    // sink never receives an error page.
    bool sinking(const QNetworkReply& reply) const {
        if (!sink) return false;
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return status >= 200 && status < 300;
    }
};

// The first reason wins. It must be stored before the abort, because abort() emits finished at
// once and that handler reads it.
void stop(QNetworkReply& reply, Transfer& transfer, const QString& why) {
    if (!transfer.stopped.isEmpty()) return;
    transfer.stopped = why;
    reply.abort();
}

// Reads what has come; never from a reply that was ended, which has nothing
// more to give and would only complain.
void take(QNetworkReply& reply, Transfer& transfer) {
    if (!transfer.stopped.isEmpty() || !reply.isReadable()) return;
    const QByteArray chunk = reply.readAll();
    transfer.received += chunk.size();
    // Exactly the cap is allowed. With a cap of 1000 and 900 bytes received, a chunk of 200 makes
    // 1100, so the transfer ends and that chunk is neither kept nor sunk.
    if (transfer.received > transfer.cap) {
        stop(reply, transfer, QStringLiteral("the answer from %1 is larger than %2 bytes").arg(reply.url().host()).arg(transfer.cap));
        return;
    }
    if (!transfer.sinking(reply)) {
        transfer.body += chunk;
        return;
    }
    // The sink gets -1 when the server announced no length.
    const qint64 announced = reply.header(QNetworkRequest::ContentLengthHeader).isValid()
                                 ? reply.header(QNetworkRequest::ContentLengthHeader).toLongLong()
                                 : -1;
    if (!transfer.sink(chunk, announced)) stop(reply, transfer, QStringLiteral("the answer could not be written"));
}

// A port left out counts as -1, so it equals only another port left out.
bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(-1) == b.port(-1);
}

// A status that ends an exchange. The redirects are followed here, so an
// exchange that ends on a redirect (or on an interim status) gave up on them:
// what it holds is no answer. 304 is the cache's own answer.
bool isFinal(int status) { return status == 0 || status == 304 || (status >= 200 && status < 300) || status >= 400; }

// Three significant digits: 1500 ms reads as 1.5.
QString seconds(std::chrono::milliseconds time) {
    return QString::number(double(time.count()) / 1000.0, 'g', 3);
}

}  // namespace

QString Answer::describe() const {
    if (!failure.isEmpty()) return failure;
    return QStringLiteral("status %1").arg(status);
}

Exchange::Exchange(Purpose purpose, QObject* parent) : Exchange(Policy::of(purpose), parent) {}

Exchange::Exchange(Policy policy, QObject* parent)
    : QObject(parent), policy_(policy), network_(new QNetworkAccessManager(this)) {
    // Under this policy Qt holds each redirect until redirectAllowed is emitted, which gives
    // watch() the chance to refuse it.
    network_->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

Exchange::~Exchange() = default;

// The manager takes ownership of the cache.
void Exchange::useCache(QAbstractNetworkCache* cache) { network_->setCache(cache); }

// Takes over call.parts: the exchange owns them until a reply does, and a refusal deletes them. A
// refused address calls done before send() returns, so callers must be ready for that.
void Exchange::send(Call call, Done done) {
    if (call.parts) call.parts->setParent(this);
    const QUrl address = call.request.url();
    const QString refusal = addressRefusal(address, policy_.reach);
    if (!refusal.isEmpty()) {
        delete call.parts;
        done({0, {}, QStringLiteral("not sent: ") + refusal});
        return;
    }
    // Only a host name under the public HTTPS reach needs the lookup; a literal address has no
    // name to resolve.
    if (policy_.reach != Reach::publicHttps || !QHostAddress(address.host()).isNull()) {
        sendChecked(std::move(call), std::move(done));
        return;
    }
    // A name may stand for any address: each one it has must be public.
    auto pending = std::make_shared<std::pair<Call, Done>>(std::move(call), std::move(done));
    // Passing this as context drops the lookup's answer if the exchange is destroyed first; done
    // is then not called.
    QHostInfo::lookupHost(address.host(), this, [this, pending](const QHostInfo& info) {
        auto& [call, done] = *pending;
        const QString host = call.request.url().host();
        // An empty address list has to fail here, since the loop below would leave it counted as
        // public.
        bool allPublic = info.error() == QHostInfo::NoError && !info.addresses().isEmpty();
        for (const QHostAddress& found : info.addresses()) allPublic = allPublic && isPublicAddress(found);
        if (!allPublic) {
            delete call.parts;
            done({0, {}, QStringLiteral("not sent: %1 has no public address").arg(host)});
            return;
        }
        sendChecked(std::move(call), std::move(done));
    });
}

void Exchange::cancel() {
    // Each stop finishes its reply, which leaves the map.
    const auto cancels = cancels_;
    for (const auto& [reply, cancelOne] : cancels) cancelOne();
}

void Exchange::sendChecked(Call call, Done done) {
    // Set on the request too, because a request's own attribute takes precedence over the
    // manager's policy.
    call.request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    call.request.setMaximumRedirectsAllowed(policy_.redirects);
    // Qt's transfer timeout restarts whenever bytes move, which suits the inactivity clock. For
    // the whole-request clock it is turned off with 0, and watch() starts a timer instead.
    if (policy_.clock == Clock::inactivity)
        call.request.setTransferTimeout(int(policy_.time.count()));
    else
        call.request.setTransferTimeout(0);
    QNetworkReply* reply = call.parts ? network_->sendCustomRequest(call.request, call.verb, call.parts)
                                      : network_->sendCustomRequest(call.request, call.verb, call.body);
    // The reply reads the parts while it uploads, so they must live as long as it does.
    if (call.parts) call.parts->setParent(reply);
    watch(reply, std::move(call), std::move(done));
}

void Exchange::watch(QNetworkReply* reply, Call call, Done done) {
    auto transfer = std::make_shared<Transfer>();
    transfer->sink = std::move(call.sink);
    transfer->cap = policy_.replyCap;
    const QUrl first = call.request.url();
    const Reach reach = policy_.reach;
    // Each hop is compared with the first address, not the previous one, so a chain of redirects
    // cannot drift away from the origin step by step.
    connect(reply, &QNetworkReply::redirected, reply, [reply, transfer, first, reach](const QUrl& next) {
        if (!sameOrigin(first, next)) {
            stop(*reply, *transfer, QStringLiteral("%1 sent the request on to another host (%2)")
                                        .arg(first.host(), next.host()));
            return;
        }
        const QString refusal = addressRefusal(next, reach);
        if (!refusal.isEmpty()) {
            stop(*reply, *transfer, QStringLiteral("a redirect was refused: ") + refusal);
            return;
        }
        emit reply->redirectAllowed();
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer] { take(*reply, *transfer); });
    // The flag is set before stop() because the finished handler runs inside it and copies the
    // flag into the Answer.
    cancels_[reply] = [reply, transfer] {
        transfer->cancelled = true;
        stop(*reply, *transfer, QStringLiteral("the transfer was cancelled"));
    };
    if (call.uploaded) connect(reply, &QNetworkReply::uploadProgress, this, call.uploaded);
    if (policy_.clock == Clock::wholeRequest) {
        // A child of the reply, so it goes when the reply does. It runs on through redirects and
        // arriving data, unlike the inactivity timeout.
        auto* clock = new QTimer(reply);
        clock->setSingleShot(true);
        connect(clock, &QTimer::timeout, reply, [reply, transfer, first, time = policy_.time] {
            transfer->timedOut = true;
            stop(*reply, *transfer,
                 QStringLiteral("%1 gave no whole answer within %2 s").arg(first.host(), seconds(time)));
        });
        clock->start(policy_.time);
    }
    connect(reply, &QNetworkReply::finished, this, [this, reply, transfer, first, time = policy_.time, done = std::move(done)] {
        // Leaves the map before done runs, so a cancel() called from done no longer meets this
        // reply.
        cancels_.erase(reply);
        reply->deleteLater();
        // Fetches bytes that came without a readyRead of their own. This must precede the checks
        // below, as the last chunk can still pass the cap or fail in the sink.
        take(*reply, *transfer);
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = std::move(transfer->body);
        // Asked first because a stop made here also shows up as OperationCanceledError. Without a
        // recorded reason, that error is taken as the inactivity timeout. An error status such as
        // 404 matches no branch: failure stays empty, and the body and status reach the caller.
        if (!transfer->stopped.isEmpty()) {
            answer.failure = transfer->stopped;
            answer.timedOut = transfer->timedOut;
            answer.cancelled = transfer->cancelled;
        } else if (reply->error() == QNetworkReply::OperationCanceledError) {
            answer.failure = QStringLiteral("nothing came from %1 for %2 s").arg(first.host(), seconds(time));
            answer.timedOut = true;
        }
        else if (reply->error() == QNetworkReply::TooManyRedirectsError || !isFinal(answer.status))
            answer.failure = QStringLiteral("%1 redirected too many times").arg(first.host());
        else if (answer.status == 0)
            answer.failure = QStringLiteral("%1 could not be reached: ").arg(first.host()) + reply->errorString();
        else if (reply->error() != QNetworkReply::NoError && answer.status >= 200 && answer.status < 300)
            answer.failure = QStringLiteral("the answer from %1 broke off: ").arg(first.host()) + reply->errorString();
        // A partial 2xx body must not pass for a whole one. Bytes the sink already took are not
        // undone here, so its owner must discard them on failure.
        if (!answer.failure.isEmpty() && answer.status >= 200 && answer.status < 300) answer.body.clear();
        done(std::move(answer));
    });
}

}  // namespace services::net
