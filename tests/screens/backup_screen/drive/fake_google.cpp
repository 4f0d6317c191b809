/*
 * Serves a small in-memory imitation of Google's sign-in and Drive API over HTTP on 127.0.0.1.
 * Bytes are gathered for each socket until a request is complete; it is then recorded, offered to
 * the test's script and, if the script declines, routed by path to the token, list, create or
 * single-file handler. The handlers share the file table and the current access token: a token has
 * to be issued before the drive paths answer, and what is created or deleted shows in later lists.
 */
#include "fake_google.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpSocket>

namespace drive_fake {

namespace {

// Folders and files share one table and differ only by this type: entry() gives a folder no size,
// and file() refuses to hand out its content.
constexpr const char* kFolder = "application/vnd.google-apps.folder";

QByteArray json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

Reply error(int status, const QString& code) {
    return {status, json({{"error", code}, {"error_description", "refused by the stand-in"}})};
}

// Undoes backslash escapes in a query value: it\'s becomes it's, and a doubled backslash becomes
// one. A lone backslash at the very end is kept, as nothing follows it.
QString unquote(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// Finds a quoted value by the text around it; before and after are pattern fragments, not plain
// text. From "'id-1' in parents and name = 'a.zip'", the fragment "name = " gives a.zip. An
// escaped quote does not end the value. No match gives nullopt, which list() takes as "no such
// condition", unlike an empty value.
std::optional<QString> quoted(const QString& q, const QString& before, const QString& after) {
    const QRegularExpression pattern(before + QStringLiteral("'((?:[^'\\\\]|\\\\.)*)'") + after);
    const auto match = pattern.match(q);
    if (!match.hasMatch()) return std::nullopt;
    return unquote(match.captured(1));
}

QString stamp(const QDateTime& moment) { return moment.toUTC().toString(Qt::ISODateWithMs); }

QJsonObject entry(const QString& id, const File& file) {
    QJsonObject object{{"id", id}, {"name", file.name}, {"mimeType", file.mimeType}};
    if (file.created.isValid()) object["createdTime"] = stamp(file.created);
    if (file.modified.isValid()) object["modifiedTime"] = stamp(file.modified);
    // Sent as a string, as the Drive API does with 64-bit numbers in JSON.
    if (file.mimeType != QLatin1String(kFolder)) object["size"] = QString::number(file.content.size());
    return object;
}

// Returns the content of one part, counted from 0, or empty bytes when it is missing. The loop
// steps past index + 1 markers, so part 1 starts behind the second one. The content begins after
// the blank line that closes the part's headers and ends before the line break in front of the
// next marker; that break belongs to the marker, and keeping it would add two bytes to a stored
// file.
QByteArray multipartPart(const QByteArray& body, const QByteArray& boundary, int index) {
    QByteArray marker = "--" + boundary;
    qsizetype from = 0;
    for (int i = 0; i <= index; ++i) {
        from = body.indexOf(marker, from);
        if (from < 0) return {};
        from += marker.size();
    }
    const qsizetype start = body.indexOf("\r\n\r\n", from);
    const qsizetype end = body.indexOf("\r\n" + marker, start);
    if (start < 0 || end < 0) return {};
    return body.mid(start + 4, end - start - 4);
}

}  // namespace

FakeGoogle::FakeGoogle() {
    // No port is given, so the system picks a free one and several fakes can run side by side;
    // base() asks the server which it was.
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            // One request may arrive in several pieces, so read() can run more than once for it.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    });
}

QUrl FakeGoogle::base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort())); }

backup::DriveEndpoints FakeGoogle::endpoints() const {
    backup::DriveEndpoints endpoints;
    endpoints.authorize = base().resolved(QUrl(QStringLiteral("auth")));
    endpoints.token = base().resolved(QUrl(QStringLiteral("token")));
    // The closing slash matters when a relative path is resolved against this address: without it,
    // "files" would replace "v3" instead of following it.
    endpoints.api = base().resolved(QUrl(QStringLiteral("drive/v3/")));
    endpoints.upload = base().resolved(QUrl(QStringLiteral("upload/drive/v3/")));
    endpoints.clientId = QStringLiteral("12345678901-abc.apps.example");
    // DriveRig::verifyClean() searches the recorded failures for this very text, so the two have
    // to change together.
    endpoints.clientSecret = QStringLiteral("secret-of-the-client");
    return endpoints;
}

// The counter only goes up, so the id of a deleted file is not given out again.
QString FakeGoogle::newId() { return QStringLiteral("id-%1").arg(nextId_++); }

QString FakeGoogle::addFile(const QString& name, const QString& parent, const QDateTime& created,
                            const QByteArray& content, const QString& mimeType) {
    const QString id = newId();
    // The creation time also serves as the modification time.
    files.insert(id, {name, mimeType, parent, created, created, content});
    return id;
}

QString FakeGoogle::addFolder(const QString& name, const QString& parent, const QDateTime& created) {
    return addFile(name, parent, created, {}, QLatin1String(kFolder));
}

QList<QString> FakeGoogle::namesIn(const QString& parent) const {
    QList<QString> names;
    for (const File& file : files)
        if (file.parent == parent) names.append(file.name);
    return names;
}

// Compares the path alone; the query was split off in read().
QList<Request> FakeGoogle::requestsTo(const QString& path) const {
    QList<Request> found;
    for (const Request& request : requests)
        if (request.path == path) found.append(request);
    return found;
}

// Runs on each arrival of data. Until the head and the announced body are complete it returns
// early and leaves the bytes in the socket's buffer for the next call.
void FakeGoogle::read(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) return;
    Request request;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    const QUrl target = QUrl::fromEncoded(first.value(1));
    request.path = target.path();
    request.query = QUrlQuery(target);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Names are stored in lower case, so the lookups here work however the client spells them.
        if (colon > 0) request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing header counts as 0, so a plain GET is complete at its blank line. With the head
    // ending at 100 and a length of 20, 124 bytes are needed, 4 of them for the blank line.
    const qsizetype length = request.headers.value("content-length").toLongLong();
    if (buffer.size() < headEnd + 4 + length) return;
    request.body = buffer.mid(headEnd + 4, length);
    buffer.remove(0, headEnd + 4 + length);
    // Recorded before the script runs, so tests can also count requests that are refused or left
    // hanging.
    requests.append(request);
    std::optional<Reply> scripted = script ? script(request) : std::nullopt;
    const Reply reply = scripted ? *scripted : answer(request);
    if (reply.hang) return;
    // The header below still announces the full length. A 10-byte body with cutAfter 4 promises 10
    // bytes and sends 4, which the client sees as a broken transfer; a negative cutAfter sends it
    // whole.
    const QByteArray body = reply.cutAfter >= 0 ? reply.body.left(reply.cutAfter) : reply.body;
    socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\nContent-Type: " + reply.contentType +
                  "\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                  body);
    // Closes only after the written bytes have gone out.
    socket->disconnectFromHost();
}

// Each new token replaces the one before, which answer() then refuses with 401. The "access-"
// prefix is also what DriveRig::verifyClean() looks for.
QString FakeGoogle::issue() {
    accessToken = QStringLiteral("access-%1").arg(++issued);
    return accessToken;
}

Reply FakeGoogle::answer(const Request& request) {
    // Handled ahead of the bearer check, because a client asks here when it has no valid access
    // token yet.
    if (request.path == QLatin1String("/token")) return token(request);
    const bool upload = request.path.startsWith(QLatin1String("/upload/drive/v3/"));
    if (!upload && !request.path.startsWith(QLatin1String("/drive/v3/"))) return error(404, QStringLiteral("not_found"));
    if (request.headers.value("authorization") != "Bearer " + accessToken.toUtf8())
        return error(401, QStringLiteral("unauthorized"));
    // 17 and 10 are the lengths of the two prefixes: "/drive/v3/files/id-3" leaves "files/id-3",
    // and dropping 6 more characters leaves the id.
    const QString rest = request.path.mid(upload ? 17 : 10);
    if (rest == QLatin1String("files")) return request.method == "POST" ? create(request, upload) : list(request);
    if (rest.startsWith(QLatin1String("files/"))) return file(request, rest.mid(6));
    return error(404, QStringLiteral("not_found"));
}

// A sign-in code may bring a refresh token along, if grantsRefreshToken is set. Renewing brings
// only a new access token, so the client has to keep the refresh token it holds.
Reply FakeGoogle::token(const Request& request) {
    const QUrlQuery form = request.form();
    const QString grant = form.queryItemValue(QStringLiteral("grant_type"), QUrl::FullyDecoded);
    QJsonObject granted{{"token_type", "Bearer"}, {"expires_in", 3599}};
    if (grant == QLatin1String("authorization_code")) {
        if (form.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded) != code)
            return error(400, QStringLiteral("invalid_grant"));
        granted["access_token"] = issue();
        granted["scope"] = "https://www.googleapis.com/auth/drive.file";
        if (grantsRefreshToken) granted["refresh_token"] = refreshToken;
        return {200, json(granted)};
    }
    if (grant == QLatin1String("refresh_token")) {
        if (form.queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded) != refreshToken)
            return error(400, QStringLiteral("invalid_grant"));
        granted["access_token"] = issue();
        return {200, json(granted)};
    }
    return error(400, QStringLiteral("unsupported_grant_type"));
}

// Understands three conditions: the parent, which is required, and an exact name and type, which
// narrow the result if present. Others, such as trashed=false, and any requested order are
// ignored.
Reply FakeGoogle::list(const Request& request) {
    const QString q = request.query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    const auto parent = quoted(q, QString(), QStringLiteral("\\s+in parents"));
    const auto name = quoted(q, QStringLiteral("name = "), QString());
    const auto mimeType = quoted(q, QStringLiteral("mimeType = "), QString());
    if (!parent) return error(400, QStringLiteral("invalid_query"));
    QJsonArray matching;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it->parent != *parent || (name && it->name != *name) || (mimeType && it->mimeType != *mimeType)) continue;
        matching.append(entry(it.key(), *it));
    }
    // The page token carries the offset of the next entry, and no token means 0. With 5 matches
    // and a pageSize of 2 the pages start at 0, 2 and 4; the last has no nextPageToken, since 4 +
    // 2 is not below 5.
    const int from = request.query.queryItemValue(QStringLiteral("pageToken")).remove(QStringLiteral("page-")).toInt();
    QJsonArray page;
    for (int i = from; i < matching.size() && i < from + pageSize; ++i) page.append(matching[i]);
    QJsonObject answer{{"files", page}};
    if (from + pageSize < matching.size()) answer["nextPageToken"] = QStringLiteral("page-%1").arg(from + pageSize);
    return {200, json(answer)};
}

// Without upload the whole body is the JSON metadata, as for a new folder. An upload is multipart,
// with the metadata in part 0 and the bytes in part 1.
Reply FakeGoogle::create(const Request& request, bool upload) {
    QByteArray metadata = request.body;
    QByteArray content;
    if (upload) {
        const QByteArray type = request.headers.value("content-type");
        const qsizetype at = type.indexOf("boundary=");
        // The boundary is taken to run to the end of the header, in quotes or without.
        QByteArray boundary = type.mid(at + 9);
        if (boundary.startsWith('"')) boundary = boundary.mid(1, boundary.size() - 2);
        metadata = multipartPart(request.body, boundary, 0);
        content = multipartPart(request.body, boundary, 1);
    }
    const QJsonObject about = QJsonDocument::fromJson(metadata).object();
    const QString parent = about.value("parents").toArray().first().toString();
    // The parent has to be a known id or "root", so a file cannot land in a folder that was
    // deleted.
    if (!files.contains(parent) && parent != QLatin1String("root")) return error(404, QStringLiteral("notFound"));
    const QString mime = about.value("mimeType").toString(QStringLiteral("application/octet-stream"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString id = addFile(about.value("name").toString(), parent, now, content, mime);
    return {200, json({{"id", id}})};
}

Reply FakeGoogle::file(const Request& request, const QString& path) {
    // Sharing is only acknowledged, for an id that exists; nothing about it is stored.
    if (path.endsWith(QLatin1String("/permissions"))) {
        const QString id = path.left(path.indexOf(QLatin1Char('/')));
        return files.contains(id) ? Reply{200, json({{"id", "anyoneWithLink"}})} : error(404, QStringLiteral("notFound"));
    }
    if (!files.contains(path)) return error(404, QStringLiteral("notFound"));
    if (request.method == "DELETE") {
        files.remove(path);
        return {204, {}};
    }
    const File& file = files[path];
    if (request.query.queryItemValue(QStringLiteral("alt")) == QLatin1String("media")) {
        if (file.mimeType == QLatin1String(kFolder)) return error(403, QStringLiteral("fileNotDownloadable"));
        return {200, file.content, "application/octet-stream"};
    }
    // Never reported as trashed, because a DELETE removes the entry outright and later requests
    // get 404.
    return {200, json({{"id", path}, {"trashed", false}, {"webViewLink", "https://drive.example/" + path}})};
}

// Borrows a free port and closes it again, so a connection there is normally refused at once,
// unlike a hanging reply, which connects and then stays silent.
QUrl deadAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/token").arg(port));
}

}  // namespace drive_fake
