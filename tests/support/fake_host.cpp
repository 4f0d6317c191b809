/*
 * Answers HTTP requests over loopback sockets with scripted replies, and steers the program's own
 * requests through a proxy factory. Incoming bytes gather in a buffer kept per socket until a
 * request is whole; it is then noted and its reply written. The server leaves the socket open
 * afterwards, so a client can send its next request on it.
 */
#include "fake_host.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

namespace stand_in {

FakeHost::FakeHost() {
    // No port is given, so the system picks a free one, which address() reads back.
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // The buffers are keyed by pointer: a later socket at the same address would
                // otherwise start with bytes left over from this one.
                buffers_.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

QUrl FakeHost::address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort())); }

void FakeHost::read(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) return;
    const QByteArray head = buffer.left(headEnd);
    qsizetype length = 0;
    for (const QByteArray& line : head.split('\n'))
        if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
    // TCP may deliver a request in pieces, so a partial one stays buffered until the next
    // readyRead. The 4 is the blank line after the head; without a Content-Length the length stays
    // 0.
    if (buffer.size() < headEnd + 4 + length) return;
    buffer.remove(0, headEnd + 4 + length);
    const QList<QByteArray> first = head.left(head.indexOf('\r')).split(' ');
    const QByteArray target = first.value(1);
    requests.append(first.value(0) + ' ' + target);
    // "/wares?page=2" is looked up as "/wares", while the recorded request keeps its query.
    const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
    answer(socket, replies.value(path, reply));
}

void FakeHost::answer(QTcpSocket* socket, const Reply& reply) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\nContent-Type: " + reply.type +
                      "\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (!reply.location.isEmpty()) head += "Location: " + reply.location + "\r\n";
    socket->write(head + "\r\n");
    // The head has already declared the full body length, so the client goes on waiting for the
    // rest. A stall takes precedence over dripMs.
    if (reply.stallAfter >= 0) {
        socket->write(reply.body.left(reply.stallAfter));
        return;
    }
    if (reply.dripMs <= 0) {
        socket->write(reply.body);
        return;
    }
    // Ends with the body, or when the client hangs up and the socket goes.
    auto* drip = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(drip, &QTimer::timeout, socket, [socket, drip, sent, body = reply.body] {
        if (*sent >= body.size()) {
            drip->stop();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    drip->start(reply.dripMs);
}

QStringList& HostWatch::hosts() {
    static QStringList seen;
    return seen;
}

void HostWatch::install() {
    static bool installed = false;
    if (!installed) QNetworkProxyFactory::setApplicationProxyFactory(new HostWatch);
    installed = true;
}

QList<QNetworkProxy> HostWatch::queryProxy(const QNetworkProxyQuery& query) {
    hosts().append(query.peerHostName());
    const QHostAddress peer(query.peerHostName());
    // QHostAddress parses literal addresses and looks up no names, so even "localhost" gives a
    // null address and goes to the dead end.
    if (!peer.isNull() && peer.isLoopback()) return {QNetworkProxy(QNetworkProxy::NoProxy)};
    // Anything else goes to a proxy that is not there: should a rule fail,
    // the request still never leaves this computer.
    return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1)};
}

}  // namespace stand_in
