/*
 * Plays a small HTTP server for the notice tests on the local machine. A new connection is watched
 * for incoming bytes, read() gathers them per socket until a request is complete, records it, and
 * then answers and closes the connection. A test sets the replies before the request arrives and
 * looks at the recorded requests afterwards; an event loop has to run in between, since the work
 * is done in socket signals.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

// A stand-in notice service on 127.0.0.1 that serves the pictures too: it
// records every request (method, path and form) and answers each with the
// reply scripted for its path, else the default one, or never answers at all
// while `hang` is set.
class FakeNoticeServer final : public QObject {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray type = "application/json";
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QUrlQuery form;
    };

    Reply reply{200, R"({"success": true, "notification-list": []})"};
    QHash<QByteArray, Reply> replies;  // by path
    bool hang = false;
    QList<Request> requests;

    FakeNoticeServer() {
        // No port is given, so the system picks a free one; address() reads it back.
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }

    QUrl address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }
    // The path must begin with a slash, as it is put straight after the port.
    QString url(const QString& path) const { return address().toString() + path; }

private:
    void read(QTcpSocket* socket) {
        // A request may arrive in pieces, so the bytes are kept between calls.
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) return;
        const QByteArray head = buffer.left(headerEnd);
        qsizetype length = 0;
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
        // The 4 bytes are the blank line after the headers: headers of 120 bytes and a form of 30
        // need 154 in all.
        if (buffer.size() < headerEnd + 4 + length) return;
        const QByteArray form = buffer.mid(headerEnd + 4, length);
        // "POST /list HTTP/1.1" gives the method and "/list"; value() gives an empty text where a
        // part is missing.
        const QList<QByteArray> firstLine = head.left(head.indexOf('\r')).split(' ');
        const QByteArray path = firstLine.value(1);
        requests.append({firstLine.value(0), path, QUrlQuery(QString::fromUtf8(form))});
        // Ends the life of the `buffer` reference, so only the copies made above may be used from
        // here on.
        buffers_.remove(socket);
        // The request is already recorded, so a test can see that it arrived though no answer
        // comes.
        if (hang) return;
        const Reply answer = replies.value(path, reply);
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\nContent-Type: " + answer.type +
                      "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
                      "\r\n\r\n" + answer.body);
        // Closes only after the waiting bytes are written, so the reply is not cut short.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};
