/*
 * Gathers the reply to a network request into one HttpAnswer and hands it to a callback when the
 * reply finishes. A caller builds the request with request(), sends it through network() and
 * passes the reply to watch(). As bytes arrive, take() moves them into the body or the sink; it
 * shares one Watch per reply with the finish handler, which settles whether the outcome is a
 * failure.
 */
#include "http_exchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

namespace backup {

namespace {

struct Watch {
    HttpExchange::Sink sink;
    qint64 cap = 0;
    qint64 received = 0;
    QByteArray body;
    QString stopped;  // why the transfer was ended here

    bool sinking(const QNetworkReply& reply) const {
        if (!sink) return false;
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return status >= 200 && status < 300;
    }
};

void take(QNetworkReply& reply, Watch& watch) {
    // abort() below leads to the finish handler, which calls take() again; after a stop nothing
    // more may be counted or passed on.
    if (!watch.stopped.isEmpty()) return;
    const QByteArray chunk = reply.readAll();
    watch.received += chunk.size();
    // The cap counts all bytes, sunk or kept: with a cap of 100, chunks of 90 and 20 make 110, and
    // the second is dropped whole. The reason is set before abort(), since the finish handler
    // reads it.
    if (watch.received > watch.cap) {
        watch.stopped = QStringLiteral("the answer is larger than %1 bytes").arg(watch.cap);
        reply.abort();
        return;
    }
    if (!watch.sinking(reply)) {
        watch.body += chunk;
        return;
    }
    if (!watch.sink(reply, chunk)) {
        watch.stopped = QStringLiteral("the answer could not be written");
        reply.abort();
    }
}

}  // namespace

QString HttpAnswer::describe() const {
    if (!failure.isEmpty()) return failure;
    return QStringLiteral("status %1").arg(status);
}

HttpExchange::HttpExchange(std::chrono::milliseconds timeout, qint64 replyCap, QObject* parent)
    : QObject(parent), timeout_(timeout), replyCap_(replyCap), network_(new QNetworkAccessManager(this)) {
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QNetworkRequest HttpExchange::request(const QUrl& url) const {
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(timeout_.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

void HttpExchange::watch(QNetworkReply* reply, std::function<void(HttpAnswer)> done, Sink sink, qint64 cap) {
    auto state = std::make_shared<Watch>();
    state->sink = std::move(sink);
    state->cap = cap > 0 ? cap : replyCap_;
    connect(reply, &QNetworkReply::readyRead, reply, [reply, state] { take(*reply, *state); });
    connect(reply, &QNetworkReply::finished, this, [reply, state, done = std::move(done)] {
        reply->deleteLater();
        // Picks up bytes still buffered in the reply before the body is moved out.
        take(*reply, *state);
        HttpAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = std::move(state->body);
        // Order matters: an abort from take() also shows as OperationCanceledError, so its own
        // reason is tested first. A complete 404 sets a reply error too, but leaves `failure`
        // empty and is judged by its status.
        if (!state->stopped.isEmpty())
            answer.failure = state->stopped;
        else if (reply->error() == QNetworkReply::OperationCanceledError)
            answer.failure = QStringLiteral("no answer in time");
        else if (answer.status == 0)
            answer.failure = QStringLiteral("no connection: ") + reply->errorString();
        else if (reply->error() != QNetworkReply::NoError && answer.status >= 200 && answer.status < 300)
            answer.failure = QStringLiteral("the answer broke off: ") + reply->errorString();
        done(std::move(answer));
    });
}

}  // namespace backup
