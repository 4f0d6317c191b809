/*
 * Runs a browser sign-in that ends with a redirect to a listener on this machine. start() opens
 * the listener and the browser; read() gathers a request head, judge() checks it and trades its
 * code for tokens, and finish() reports the result. A non-empty done_ marks a sign-in under way,
 * and finish() empties it, so each start reports at most once. After a success the browser's
 * socket stays open in browser_ until answerBrowser() sends it a page.
 */
#include "loopback_sign_in.h"

#include <QTcpSocket>
#include <QUrlQuery>

#include "pkce.h"

namespace backup {

namespace {

constexpr qsizetype kHeadCap = 16 * 1024;

QByteArray page(bool success) {
    const QByteArray body =
        success ? QByteArrayLiteral("<html><head><title>Authorization successful.</title></head><body>"
                                    "<p>Application has successfully obtained access credentials</p>"
                                    "<p>This window can be closed now.</p></body></html>")
                : QByteArrayLiteral("<html><head><title>Authorization failed.</title></head><body>"
                                    "<p>The application could not obtain access credentials.</p>"
                                    "<p>This window can be closed now.</p></body></html>");
    return (success ? QByteArrayLiteral("HTTP/1.1 200 OK\r\n") : QByteArrayLiteral("HTTP/1.1 500 Internal Server Error\r\n")) +
           "Content-Type: text/html; charset=UTF-8\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

LoopbackSignIn::Result failed(const QString& why) { return {false, {}, why}; }

}  // namespace

LoopbackSignIn::LoopbackSignIn(const DriveEndpoints& endpoints, TokenEndpoint& tokens, Opener opener,
                               QObject* parent)
    : QObject(parent), endpoints_(endpoints), tokens_(tokens), opener_(std::move(opener)) {
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] { finish(failed(QStringLiteral("the sign-in was not finished in time"))); });
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // A pending socket belongs to the server at first; from here this object owns it, and
            // the disconnected handler below deletes it earlier.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            // A caller that hangs up mid-request is forgotten at once, so that
            // nothing later writes to it.
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                heads_.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

LoopbackSignIn::~LoopbackSignIn() {
    // Dropped without a call, so that destruction reports no result to the caller.
    done_ = nullptr;
    server_.close();
}

void LoopbackSignIn::start(std::function<void(Result)> done) {
    // The earlier caller gets its failure before done_ is replaced. A browser left waiting from an
    // earlier success is then answered with the failure page.
    if (done_) finish(failed(QStringLiteral("another sign-in was started")));
    answerBrowser(false);
    done_ = std::move(done);
    ++attempt_;
    // Port 0 lets the system pick a free port, so the redirect address can be built only after
    // listen(). State, verifier and redirect address must all be set before authorizeAddress()
    // reads them.
    if (!server_.listen(QHostAddress::LocalHost, 0)) {
        finish(failed(QStringLiteral("the sign-in listener could not open: ") + server_.errorString()));
        return;
    }
    state_ = pkce::randomState();
    verifier_ = pkce::codeVerifier();
    redirectUri_ = QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
    timeout_.start(endpoints_.signInTimeout);
    if (!opener_ || !opener_(authorizeAddress())) finish(failed(QStringLiteral("the browser could not be opened")));
}

void LoopbackSignIn::cancel() {
    if (done_) finish(failed(QStringLiteral("the sign-in was cancelled")));
}

// Sends only the challenge derived from the verifier; the verifier itself goes out later with the
// code, in judge(). The query starts from the endpoint's own, so parameters already there are
// kept.
QUrl LoopbackSignIn::authorizeAddress() const {
    QUrl address = endpoints_.authorize;
    QUrlQuery query(address);
    query.addQueryItem(QStringLiteral("client_id"), endpoints_.clientId);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("redirect_uri"), redirectUri_);
    query.addQueryItem(QStringLiteral("scope"), QLatin1String(kScope));
    query.addQueryItem(QStringLiteral("code_challenge"), pkce::codeChallenge(verifier_));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    query.addQueryItem(QStringLiteral("state"), state_);
    address.setQuery(query);
    return address;
}

void LoopbackSignIn::read(QTcpSocket* socket) {
    QByteArray& head = heads_[socket];
    // Reads at most one byte past the cap: a head of 16384 bytes without a blank line still waits
    // for more, while 16385 bytes end the wait and are judged cut to 16384.
    head += socket->read(kHeadCap - head.size() + 1);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0 && head.size() <= kHeadCap) return;
    // Copied out first, because `head` refers into heads_ and is gone after the remove.
    const QByteArray whole = head.left(end < 0 ? kHeadCap : end);
    heads_.remove(socket);
    // Without this, later bytes of the same request would start a new entry in heads_ and could be
    // judged as a second request.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    judge(socket, whole);
}

// The state is used up by the first request, whatever it carries.
void LoopbackSignIn::judge(QTcpSocket* socket, const QByteArray& head) {
    // A request that comes after the state was used, or when no sign-in is under way, gets the
    // failure page and leaves the running exchange alone.
    if (!done_ || state_.isEmpty()) {
        answer(socket, false);
        return;
    }
    const QString expected = std::exchange(state_, QString());
    // Stops new connections only; this socket stays open for its answer.
    server_.close();
    const qsizetype lineEnd = head.indexOf("\r\n");
    const QList<QByteArray> line = (lineEnd < 0 ? head : head.left(lineEnd)).split(' ');
    // value() yields an empty array when the part is missing, so a malformed first line reaches
    // the checks below instead of reading out of range.
    const QUrl target = QUrl::fromEncoded(line.value(1));
    const QUrlQuery query(target);
    QString refusal;
    // "GET /?state=abc&code=xyz HTTP/1.1" splits into three parts and passes if abc is the
    // expected state. The state is compared before `error` and `code` are looked at, so a request
    // with a wrong state is refused for that alone.
    if (line.size() != 3 || line.value(0) != "GET" || !line.value(2).startsWith("HTTP/"))
        refusal = QStringLiteral("the browser's answer was not a GET");
    else if (target.path() != QStringLiteral("/"))
        refusal = QStringLiteral("the browser's answer came to another path");
    else if (query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != expected)
        refusal = QStringLiteral("the browser's answer carried another state");
    else if (query.hasQueryItem(QStringLiteral("error")))
        refusal = QStringLiteral("the sign-in was refused");
    else if (query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded).isEmpty())
        refusal = QStringLiteral("the browser's answer carried no code");
    if (!refusal.isEmpty()) {
        answer(socket, false);
        finish(failed(refusal));
        return;
    }
    // The browser is kept waiting while the code is exchanged, so that its page can tell the real
    // outcome.
    browser_ = socket;
    const int attempt = attempt_;
    QPointer<LoopbackSignIn> self(this);
    tokens_.exchangeCode(query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded), verifier_, redirectUri_,
                         [self, attempt](const TokenAnswer& answer) {
                             // An answer may come after this object is gone, after a cancel or
                             // time-out, or during a newer attempt. If attempt 1 was replaced by
                             // attempt 2, the numbers differ and the late tokens are dropped.
                             if (!self || self->attempt_ != attempt || !self->done_) return;
                             if (answer.outcome == TokenAnswer::Outcome::granted)
                                 self->finish({true, answer.tokens, {}});
                             else
                                 self->finish(failed(answer.failure));
                         });
}

void LoopbackSignIn::answer(QTcpSocket* socket, bool success) {
    // Covers a null browser_ as well as a socket that is already closing.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
    socket->write(page(success));
    socket->disconnectFromHost();
}

void LoopbackSignIn::answerBrowser(bool success) {
    answer(browser_, success);
    browser_ = nullptr;
}

void LoopbackSignIn::finish(Result result) {
    timeout_.stop();
    server_.close();
    state_.clear();
    verifier_.clear();
    // Requests still half read get the failure page. keys() returns a copy, so a disconnect that
    // removes an entry from heads_ does not disturb the loop.
    for (QTcpSocket* socket : heads_.keys()) answer(socket, false);
    heads_.clear();
    // On success the page is left to a later answerBrowser().
    if (!result.ok) answerBrowser(false);
    // done_ is emptied before the call, so the callback may start a new sign-in without finish()
    // clearing it afterwards. With no sign-in under way nothing is called.
    if (auto done = std::exchange(done_, nullptr)) done(std::move(result));
}

}  // namespace backup
