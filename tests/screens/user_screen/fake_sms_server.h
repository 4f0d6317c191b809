/*
 * Gathers the bytes of each connection in a buffer of its own until the headers and the whole
 * announced body are in, then records the request and only afterwards replies. A caller that has
 * seen the reply can therefore read `requests` at once. Reading and replying run on the event
 * loop, so a test has to keep that loop turning while it waits.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <optional>

// A stand-in SMS gateway on 127.0.0.1: it records every request (its path
// and form) and answers each with the scripted status and body, or never
// answers at all while `hang` is set.
class FakeSmsServer final : public QObject {
public:
    struct Request {
        QByteArray path;
        QUrlQuery form;
    };

    int status = 200;
    QByteArray body = R"({"RetStatus": 1})";
    bool hang = false;
    QList<Request> requests;

    FakeSmsServer() {
        // With no port given the system picks a free one, which address() reads back.
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }

    QUrl address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }

private:
    void read(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) return;
        const QByteArray head = buffer.left(headerEnd);
        // Stays 0 without a Content-Length header, so such a request is complete where its headers
        // end.
        qsizetype length = 0;
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
        // The 4 is the blank line's "\r\n\r\n": headers ending at 150 with a body of 20 need 174
        // bytes.
        if (buffer.size() < headerEnd + 4 + length) return;
        const QByteArray form = buffer.mid(headerEnd + 4, length);
        requests.append({head.split(' ').value(1), QUrlQuery(QString::fromUtf8(form))});
        buffers_.remove(socket);
        if (hang) return;
        const QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) +
                                 " Status\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                                 QByteArray::number(body.size()) + "\r\n\r\n" + body;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};
