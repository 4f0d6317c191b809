#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "token_endpoint.h"

class QTcpSocket;

namespace backup {

// The OAuth sign-in of an installed application: a listener on 127.0.0.1
// alone, on a port the system picks, a PKCE (S256) challenge and a
// single-use state. The browser is opened through `Opener`, so that tests
// answer in its place. The first whole request decides: only a GET of "/"
// carrying the exact state, no "error" and a code is traded for tokens. The
// listener closes when the sign-in ends, by success, refusal, time-out,
// cancel or destruction. After a success the browser waits for its page
// until the caller has kept the tokens and says how that went.
class LoopbackSignIn final : public QObject {
public:
    using Opener = std::function<bool(const QUrl& address)>;
    struct Result {
        bool ok = false;
        DriveTokens tokens;
        QString failure;
    };

    static constexpr const char* kScope = "https://www.googleapis.com/auth/drive.file";

    LoopbackSignIn(const DriveEndpoints& endpoints, TokenEndpoint& tokens, Opener opener, QObject* parent = nullptr);
    ~LoopbackSignIn() override;

    // `done` runs once. A second start while one runs fails that one.
    void start(std::function<void(Result)> done);
    void cancel();
    // The browser's page after a success: whether the tokens were kept.
    void answerBrowser(bool success);
    bool running() const { return static_cast<bool>(done_); }

private:
    void read(QTcpSocket* socket);
    void judge(QTcpSocket* socket, const QByteArray& head);
    void answer(QTcpSocket* socket, bool success);
    void finish(Result result);
    QUrl authorizeAddress() const;

    const DriveEndpoints& endpoints_;
    TokenEndpoint& tokens_;
    Opener opener_;
    QTcpServer server_;
    QTimer timeout_;
    QHash<QTcpSocket*, QByteArray> heads_;
    QPointer<QTcpSocket> browser_;  // waiting for the page while the code is traded and the tokens kept
    QString state_;
    QString verifier_;
    QString redirectUri_;
    std::function<void(Result)> done_;
    int attempt_ = 0;  // a trade that comes back after its sign-in ended is dropped
};

}  // namespace backup
