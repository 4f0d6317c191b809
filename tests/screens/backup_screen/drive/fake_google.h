#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>
#include <functional>
#include <optional>

#include "screens/backup_screen/services/drive/drive_endpoints.h"
#include "support/fake_host.h"

class QTcpSocket;

namespace drive_fake {

// One request as it reached the stand-in.
struct Request {
    QByteArray method;
    QString path;
    QUrlQuery query;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;

    QUrlQuery form() const { return QUrlQuery(QString::fromUtf8(body).replace(QLatin1Char('+'), QLatin1Char(' '))); }
};

struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    qsizetype cutAfter = -1;  // >= 0: send that much of the body, then drop the connection
    bool hang = false;         // never answer
};

struct File {
    QString name;
    QString mimeType;
    QString parent;
    QDateTime created;
    QDateTime modified;
    QByteArray content;
};

// The token endpoint and the Drive API on 127.0.0.1, in one QTcpServer: an
// emulated drive (files in memory, pages of `pageSize` entries, 401 for any
// other access token than the one it last issued) under scripted replies,
// with every request recorded.
class FakeGoogle final : public QObject {
public:
    FakeGoogle();

    QUrl base() const;
    backup::DriveEndpoints endpoints() const;

    QList<Request> requests;
    // Asked first; an answer replaces the emulation's.
    std::function<std::optional<Reply>(const Request&)> script;

    QString code = QStringLiteral("the-code");  // the sign-in code it takes
    QString accessToken = QStringLiteral("access-0");
    QString refreshToken = QStringLiteral("refresh-0");
    bool grantsRefreshToken = true;
    int pageSize = 100;
    int issued = 0;
    QMap<QString, File> files;  // by id

    QString addFile(const QString& name, const QString& parent, const QDateTime& created,
                    const QByteArray& content = "zip", const QString& mimeType = QStringLiteral("application/zip"));
    QString addFolder(const QString& name, const QString& parent = QStringLiteral("root"),
                      const QDateTime& created = {});
    QList<QString> namesIn(const QString& parent) const;
    QList<Request> requestsTo(const QString& path) const;

private:
    void read(QTcpSocket* socket);
    Reply answer(const Request& request);
    Reply token(const Request& request);
    Reply list(const Request& request);
    Reply create(const Request& request, bool upload);
    Reply file(const Request& request, const QString& id);
    QString issue();
    QString newId();

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    int nextId_ = 1;
};

// A port on 127.0.0.1 that nothing listens on: a server that is down.
QUrl deadAddress();

using stand_in::HostWatch;

}  // namespace drive_fake
