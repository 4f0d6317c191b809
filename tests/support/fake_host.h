#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkProxyFactory>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace stand_in {

// One scripted answer.
struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray type = "application/json";
    QByteArray location{};  // a Location header, for a redirect
    int dripMs = 0;         // > 0: the body one byte at a time, one every dripMs
    qsizetype stallAfter = -1;  // >= 0: that much of the body, then nothing more (the connection stays)
};

// A web server on 127.0.0.1 in the test's own process: it answers each
// request with the reply scripted for its path (as sent, still
// percent-encoded), else `reply`, and records every request line.
class FakeHost final : public QObject {
public:
    FakeHost();

    QUrl address() const;  // "http://127.0.0.1:<port>/"
    QUrl url(const QString& path) const { return address().resolved(QUrl(path)); }

    Reply reply;
    QHash<QByteArray, Reply> replies;  // by path
    QList<QByteArray> requests;         // "METHOD target"

private:
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Reply& reply);

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

// Records the host of every connection the program's network layer opens,
// so that a test can show that nothing left this computer, and sends every
// one not to a loopback address into a dead end on this computer.
class HostWatch final : public QNetworkProxyFactory {
public:
    static QStringList& hosts();
    static void install();
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override;
};

}  // namespace stand_in
