/*
 * Signs in to the drive, keeps the tokens and runs the file calls over HTTP. Sign-in renews the
 * stored tokens or goes through the browser, and both ways store the new tokens before
 * signedInWith is called. A drive operation becomes a Call that passes through authorized and
 * attempt, which add the access token and repeat the request once after a 401; its answer then
 * settles a DrivePromise. tokens_ is the state they share: while it is empty, calls are answered
 * as not signed in and nothing is sent.
 */
#include "google_drive_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QUrlQuery>
#include <algorithm>

#include "common/jobs/run_then_callback.h"
#include "drive_promise.h"
#include "services/files/whole_file.h"
#include "services/logging.h"
#include "services/ready_futures.h"
#include "services/secure_storage_service.h"

namespace backup {

namespace {

using jobs::take;
using jobs::thenCallback;
using services::SecureStorageService;
using services::net::Answer;
using services::net::Purpose;

constexpr int kPageLimit = 1000;  // a folder of a million entries; a looping page token ends here

// nextPageToken has to be asked for, or listPage would stop after the first page. Parents and
// webViewLink are not requested, so listed entries leave those fields empty.
QString fieldList() {
    return QStringLiteral("nextPageToken, files(id, name, mimeType, createdTime, modifiedTime, size)");
}

// What a refused call tells the user and the log: the status and the API's
// own message, never the request.
const QString kNotSignedIn = QStringLiteral("User not signed in");

// A body that is not JSON, or has no error object, gives an empty message through the chain of
// empty values, and the text then ends after the described status. The API's message is cut to 200
// characters.
QString failureText(const QString& what, const Answer& answer) {
    if (answer.failure == kNotSignedIn) return kNotSignedIn;
    QString text = what + QStringLiteral(" (") + answer.describe() + QLatin1Char(')');
    const QString message =
        QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("error")).toObject()
            .value(QStringLiteral("message")).toString();
    if (!message.isEmpty()) text += QStringLiteral(": ") + message.left(200);
    return text;
}

std::exception_ptr driveError(const QString& text) { return std::make_exception_ptr(DriveError(text.toStdString())); }

// A refused or broken call as a DriveError, one that ran out of time as a
// DriveTimeout, one the user ended as a DriveCancelled.
std::exception_ptr answerError(const QString& text, const Answer& answer) {
    // The time limit is tested first, so an answer marked both timed out and cancelled counts as a
    // timeout.
    if (answer.timedOut) return std::make_exception_ptr(DriveTimeout(text.toStdString()));
    if (answer.cancelled) return std::make_exception_ptr(DriveCancelled(text.toStdString()));
    return driveError(text);
}

QString whatFailed(const std::exception& error) { return QString::fromUtf8(error.what()); }

// A total below 1 means the size is not known and gives 0, which also avoids dividing by zero. The
// clamp holds the result in range when more arrives than was announced: 150 of 100 gives 1.0.
double fraction(qint64 done, qint64 total) {
    if (total < 1) return 0.0;
    return std::clamp(double(done) / double(total), 0.0, 1.0);
}

// `path` itself while nothing is there, else "name (2).ext", "name (3).ext", …
QString unusedPath(const QString& path) {
    if (!QFileInfo::exists(path)) return path;
    // baseName ends at the first dot and completeSuffix takes all that follows it, so a taken
    // "tarvo.db.zip" becomes "tarvo (2).db.zip" and keeps its whole ending.
    const QFileInfo info(path);
    const QString suffix = info.completeSuffix().isEmpty() ? QString() : QStringLiteral(".") + info.completeSuffix();
    for (int n = 2;; ++n) {
        // One pass over the pattern: a "%1" in the name stays as it is.
        const QString candidate =
            info.dir().filePath(QStringLiteral("%1 (%2)%3").arg(info.baseName(), QString::number(n), suffix));
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

}  // namespace

// One authorised request; sent again, whole, after a renewed token.
struct GoogleDriveService::Call {
    // May be invalid: fileUrl returns an empty address for an id it cannot place, and attempt
    // answers such a call without sending it.
    QUrl url;
    // Gets the final answer only; a first 401 that leads to a renewal is not passed on.
    Answered done;
    QByteArray verb = "GET";
    QByteArray json{};  // the body, when there is one
    // A backup going up or down: the transfer's exchange, not the calls'.
    // Made anew for each attempt, so that a retry reads the file again; null
    // when it could not be, after answering `done` itself.
    std::function<QHttpMultiPart*()> parts{};
    // Receives a download's body chunk by chunk; returning false stops the transfer.
    services::net::Exchange::Sink sink{};
    services::net::Exchange::Progress uploaded{};
    // Chooses the exchange: true sends through transfers_, the one cancelTransfers stops, so
    // listings and other small calls go on.
    bool transfer = false;
};

// tokenEndpoint_ and signIn_ are built from the members endpoints_ and tokenExchange_, not from
// the parameter that was moved away. Members are initialised in the order of their declaration, so
// those two have to stay declared ahead of the objects that use them.
GoogleDriveService::GoogleDriveService(DriveEndpoints endpoints, SecureStorageService& store,
                                       LoopbackSignIn::Opener opener, app::FailureReport report, QObject* parent,
                                       const services::net::Policies& policies)
    : QObject(parent),
      endpoints_(std::move(endpoints)),
      store_(store),
      report_(std::move(report)),
      tokenExchange_(policies(Purpose::driveToken)),
      calls_(policies(Purpose::driveCall)),
      transfers_(policies(Purpose::driveTransfer)),
      tokenEndpoint_(endpoints_, tokenExchange_),
      signIn_(endpoints_, tokenEndpoint_, std::move(opener)) {}

GoogleDriveService::~GoogleDriveService() = default;

// ---- signing in and out ----

QFuture<bool> GoogleDriveService::login() {
    // The browser is opened only when the stored tokens gave false, so a user whose tokens can
    // still be renewed sees no sign-in page.
    return thenCallback(tryAutoLogin(), this, [this](const QFuture<bool>& tried) {
        // The stored tokens' failures end in false, not here.
        return take(tried) ? services::readyFuture(true) : _loginWindows();
    });
}

// Reads the stored pair, renews it with the refresh token, stores the result and only then signs
// in. The stored access token is tested for presence but not sent: the renewal itself shows
// whether the sign-in still holds. Troubles on the way are reported and end in false rather than
// in a failed future.
QFuture<bool> GoogleDriveService::tryAutoLogin() {
    DrivePromise<bool> promise;
    // `forget` is true only when the token endpoint refused the refresh token, which makes the
    // stored pair useless. After a store error or any other outcome the tokens are kept, so that a
    // later start can try them again.
    auto refused = [this, promise](const QString& why, bool forget) {
        report_(driveError(why), why, QStringLiteral("Auto-login failed"), false);
        if (!forget) {
            promise.resolve(false);
            return;
        }
        // The result waits for the deletion but does not depend on it: its future is not taken, so
        // a deletion that fails gives false as well.
        thenCallback(forgetTokens(), this, [promise](const QFuture<void>&) { promise.resolve(false); });
    };
    thenCallback(readTokens(), this, [this, promise, refused](const QFuture<DriveTokens>& read) {
        DriveTokens stored;
        try {
            stored = take(read);
        } catch (const std::exception& error) {
            refused(QStringLiteral("the stored tokens could not be read: ") + whatFailed(error), false);
            return;
        }
        // Both tokens are needed; one alone counts as not signed in. This is the normal state
        // before a first sign-in, so nothing is reported.
        if (stored.access.isEmpty() || stored.refresh.isEmpty()) {
            promise.resolve(false);
            return;
        }
        tokenEndpoint_.refresh(stored.refresh, [this, promise, refused](const TokenAnswer& answer) {
            if (answer.outcome != TokenAnswer::Outcome::granted) {
                refused(answer.failure, answer.outcome == TokenAnswer::Outcome::refused);
                return;
            }
            // Stored before use: if the write fails, the user stays signed out instead of working
            // with tokens the next start would not find.
            thenCallback(storeTokens(answer.tokens), this,
                         [this, promise, refused, tokens = answer.tokens](const QFuture<void>& written) {
                             try {
                                 take(written);
                             } catch (const std::exception& error) {
                                 refused(QStringLiteral("the renewed token could not be stored: ") + whatFailed(error),
                                         false);
                                 return;
                             }
                             signedInWith(tokens);
                             promise.resolve(true);
                         });
        });
    });
    return promise.future();
}

// Runs the sign-in through the browser. Failures resolve to false and leave their reason in
// signInFailure_, which is cleared first so that it does not tell of an earlier try. The endpoints
// are checked before signIn_ starts, so a bad setting ends here without a browser window.
QFuture<bool> GoogleDriveService::_loginWindows() {
    DrivePromise<bool> promise;
    signInFailure_.clear();
    const auto failed = [this, promise](const QString& why) {
        signInFailure_ = why;
        qCDebug(services::lcDrive, "cloud drive sign-in: %s", qPrintable(why));
        promise.resolve(false);
    };
    try {
        endpoints_.check();
    } catch (const std::exception& error) {
        failed(QString::fromUtf8(error.what()));
        return promise.future();
    }
    signIn_.start([this, promise, failed](const LoopbackSignIn::Result& result) {
        if (!result.ok) {
            failed(result.failure);
            return;
        }
        // The browser gets its answer only after the write has ended, so it is told of success
        // only when the tokens are really stored.
        thenCallback(storeTokens(result.tokens), this,
                     [this, promise, failed, tokens = result.tokens](const QFuture<void>& written) {
                         try {
                             take(written);
                         } catch (const std::exception& error) {
                             signIn_.answerBrowser(false);
                             failed(QStringLiteral("the tokens could not be stored: ") + whatFailed(error));
                             return;
                         }
                         signIn_.answerBrowser(true);
                         signedInWith(tokens);
                         promise.resolve(true);
                     });
    });
    return promise.future();
}

void GoogleDriveService::cancelSignIn() { signIn_.cancel(); }

// The tokens in memory go at once, so new calls are answered as not signed in while the stored
// ones are still being deleted. A deletion that fails is reported, yet the returned future
// succeeds; the stored tokens may then still be there at the next start.
QFuture<void> GoogleDriveService::logout() {
    tokens_.reset();
    return thenCallback(forgetTokens(), this, [this](const QFuture<void>& forgotten) {
        try {
            take(forgotten);
        } catch (const std::exception& error) {
            const QString why = QStringLiteral("the tokens could not be deleted: ") + whatFailed(error);
            report_(driveError(why), why, QStringLiteral("خطا در خروج از حساب کاربری"), false);
        }
    });
}

// Reads the two tokens one after the other. A missing entry becomes an empty text, which
// tryAutoLogin takes as not signed in, while a read that fails is rethrown by take() and fails the
// whole.
QFuture<DriveTokens> GoogleDriveService::readTokens() {
    return thenCallback(store_.read(QLatin1String(SecureStorageService::kAccessToken)), this,
                        [this](const QFuture<std::optional<QString>>& access) {
                            const QString stored = take(access).value_or(QString());
                            return thenCallback(store_.read(QLatin1String(SecureStorageService::kRefreshToken)), this,
                                                [stored](const QFuture<std::optional<QString>>& refresh) {
                                                    return DriveTokens{stored, take(refresh).value_or(QString())};
                                                });
                        });
}

// Writes the access token, then the refresh token; take() rethrows a failed first write, so the
// second is not tried. The refresh token is copied into the continuation because the `tokens`
// reference may be gone by the time it runs.
QFuture<void> GoogleDriveService::storeTokens(const DriveTokens& tokens) {
    return thenCallback(store_.write(QLatin1String(SecureStorageService::kAccessToken), tokens.access), this,
                        [this, refresh = tokens.refresh](const QFuture<void>& written) {
                            take(written);
                            return store_.write(QLatin1String(SecureStorageService::kRefreshToken), refresh);
                        });
}

// If the first removal fails, the second is not tried and both tokens stay. If only the second
// fails, tryAutoLogin finds no access token and still answers false.
QFuture<void> GoogleDriveService::forgetTokens() {
    return thenCallback(store_.remove(QLatin1String(SecureStorageService::kAccessToken)), this,
                        [this](const QFuture<void>& removed) {
                            take(removed);
                            return store_.remove(QLatin1String(SecureStorageService::kRefreshToken));
                        });
}

// ---- authorised requests ----

void GoogleDriveService::authorized(std::shared_ptr<Call> call) {
    // `done` is called here before this method returns, so whatever it captures has to be ready
    // before a call is handed over.
    if (!tokens_) {
        call->done({0, {}, kNotSignedIn});
        return;
    }
    attempt(std::move(call), false);
}

// Sends the call and handles one expired token. A first 401 leads to a renewal, the new tokens are
// stored and the same call is sent again with `renewed` set; a second 401 then goes straight to
// `done`, so a drive that keeps refusing cannot cause an endless loop.
void GoogleDriveService::attempt(std::shared_ptr<Call> call, bool renewed) {
    if (!call->url.isValid()) {
        call->done({0, {}, QStringLiteral("not sent: a file id that cannot stand in an address")});
        return;
    }
    // The call's body and callbacks are copied, not moved, because the same Call may be sent a
    // second time.
    services::net::Exchange::Call sending{.request = QNetworkRequest(call->url), .verb = call->verb,
                                          .body = call->json, .sink = call->sink, .uploaded = call->uploaded};
    sending.request.setRawHeader("Authorization", "Bearer " + tokens_->access.toUtf8());
    if (!call->json.isEmpty())
        sending.request.setHeader(QNetworkRequest::ContentTypeHeader,
                                  QStringLiteral("application/json; charset=UTF-8"));
    if (call->parts) {
        sending.parts = call->parts();
        if (!sending.parts) return;
    }
    (call->transfer ? transfers_ : calls_).send(
        std::move(sending),
        [this, call, renewed](const Answer& answer) {
            // Passed on unchanged: any status but 401, a 401 on the repeated request, and a 401
            // when there is nothing to renew with, as after a logout while the request was under
            // way.
            if (answer.status != 401 || renewed || !tokens_ || tokens_->refresh.isEmpty()) {
                call->done(answer);
                return;
            }
            tokenEndpoint_.refresh(tokens_->refresh, [this, call](const TokenAnswer& renewal) {
                // tokens_ is tested again because a logout may have cleared it during the renewal;
                // assigning the new tokens then would sign the user back in.
                if (renewal.outcome != TokenAnswer::Outcome::granted || !tokens_) {
                    call->done({401, {}, QStringLiteral("the sign-in has run out: ") + renewal.failure});
                    return;
                }
                // In use before the write ends, so other calls can already send the renewed token.
                // If the write fails, this call fails, but tokens_ keeps the new pair.
                tokens_ = renewal.tokens;
                thenCallback(storeTokens(renewal.tokens), this, [this, call](const QFuture<void>& written) {
                    try {
                        take(written);
                    } catch (const std::exception& error) {
                        call->done({0, {}, QStringLiteral("the renewed token could not be stored: ") + whatFailed(error)});
                        return;
                    }
                    attempt(call, true);
                });
            });
        });
}

void GoogleDriveService::cancelTransfers() { transfers_.cancel(); }

void GoogleDriveService::sendJson(const QUrl& url, QByteArray verb, QByteArray json, Answered done) {
    authorized(std::make_shared<Call>(Call{url, std::move(done), std::move(verb), std::move(json)}));
}

namespace {

// Replaces the query of `url`. Values are percent-encoded in full, so that "&", "=" or "+" inside
// a folder name cannot split or change the parameters: "a b&c" is sent as "a%20b%26c". Keys are
// put in as they are and have to be plain.
void setQuery(QUrl& url, const QList<std::pair<QString, QString>>& items) {
    QStringList query;
    for (const auto& [key, value] : items)
        query.append(key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    // The text is already encoded, so strict mode takes it as it stands instead of trying to
    // correct it.
    url.setQuery(query.join(QLatin1Char('&')), QUrl::StrictMode);
}

}  // namespace

// `path` is resolved as a relative address, so the configured API address needs its closing slash:
// a base ending in "drive/v3/" gives "drive/v3/files", one ending in "drive/v3" gives
// "drive/files". The upload address is resolved the same way.
QUrl GoogleDriveService::apiUrl(const QString& path, const QList<std::pair<QString, QString>>& items) const {
    QUrl url = endpoints_.api.resolved(QUrl(path));
    setQuery(url, items);
    return url;
}

// Puts the id in as a path segment of its own, with `under` as an optional one after it: id X
// under "permissions" gives "files/X/permissions". An id that withSegments rejects gives an empty
// address, so the caller gets a failed answer from attempt rather than an exception.
QUrl GoogleDriveService::fileUrl(const QString& fileId, const QString& under,
                                 const QList<std::pair<QString, QString>>& items) const {
    QUrl url;
    try {
        url = under.isEmpty() ? services::net::withSegments(apiUrl(QStringLiteral("files")), {fileId})
                              : services::net::withSegments(apiUrl(QStringLiteral("files")), {fileId, under});
    } catch (const std::invalid_argument&) {
        return {};
    }
    setQuery(url, items);
    return url;
}

// ---- Drive calls ----

QFuture<QList<DriveEntry>> GoogleDriveService::listFolderContents(const QString& folderId) {
    DrivePromise<QList<DriveEntry>> promise;
    // Shared by the page callbacks, which outlive this method and append to it in turn. If a page
    // fails, the entries gathered so far are dropped and only the error is given.
    auto entries = std::make_shared<QList<DriveEntry>>();
    listPage(folderId, QString(), 0, entries, [promise, entries](std::exception_ptr error) {
        if (error)
            promise.fail(error);
        else
            promise.resolve(*entries);
    });
    return promise.future();
}

// Fetches one page, adds its entries and calls itself with the next token; `done` is called once,
// with null on success. `page` counts from 0 and an empty `pageToken` asks for the first page.
void GoogleDriveService::listPage(const QString& folderId, const QString& pageToken, int page,
                                  std::shared_ptr<QList<DriveEntry>> entries,
                                  std::function<void(std::exception_ptr)> done) {
    // For folder id X the query reads: 'X' in parents and trashed=false. Without the last part,
    // files in the trash would be listed and counted as backups.
    const QString q = driveQuoted(folderId) + QStringLiteral(" in parents and trashed=false");
    QList<std::pair<QString, QString>> query{{QStringLiteral("q"), q}, {QStringLiteral("fields"), fieldList()}};
    if (!pageToken.isEmpty()) query.append({QStringLiteral("pageToken"), pageToken});
    sendJson(
        apiUrl(QStringLiteral("files"), query), "GET", {},
        [this, folderId, pageToken, page, entries, done](const Answer& answer) {
            if (!answer.ok()) {
                done(answerError(failureText(QStringLiteral("the folder could not be listed"), answer), answer));
                return;
            }
            const QJsonObject json = QJsonDocument::fromJson(answer.body).object();
            for (const QJsonValue& file : json.value(QStringLiteral("files")).toArray())
                entries->append(DriveEntry::fromJson(file.toObject()));
            const QString next = json.value(QStringLiteral("nextPageToken")).toString();
            // Besides the last page, a token equal to the one just sent and the page limit end the
            // listing; page 999 is the thousandth and the last. In those cases too the entries so
            // far are given as a normal result.
            if (next.isEmpty() || next == pageToken || page + 1 >= kPageLimit) {
                done(nullptr);
                return;
            }
            listPage(folderId, next, page + 1, entries, done);
        });
}

// Looks only directly inside `parentId` and takes the first usable match in the order the API
// gives. None means that no such folder was found or that nobody is signed in; other troubles fail
// the future, so that callers can tell them from a missing folder.
QFuture<std::optional<QString>> GoogleDriveService::findFolderByName(const QString& name, const QString& parentId) {
    DrivePromise<std::optional<QString>> promise;
    const QString q = driveQuoted(parentId) + QStringLiteral(" in parents and name = ") + driveQuoted(name) +
                      QStringLiteral(" and mimeType = ") + driveQuoted(DriveEntry::kFolderType) +
                      QStringLiteral(" and trashed=false");
    sendJson(
        apiUrl(QStringLiteral("files"), {{QStringLiteral("q"), q},
                                         {QStringLiteral("fields"), QStringLiteral("files(id, name, mimeType)")},
                                         {QStringLiteral("spaces"), QStringLiteral("drive")}}),
        "GET", {},
        [promise](const Answer& answer) {
            std::optional<QString> found;
            if (!answer.ok() && answer.failure != kNotSignedIn) {
                // A query that failed or was not answered says nothing of the
                // folder: one made after it could be a second backup folder.
                promise.fail(answerError(failureText(QStringLiteral("the folder could not be looked up"), answer), answer));
                return;
            }
            if (answer.ok())
                for (const QJsonValue& file :
                     QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("files")).toArray()) {
                    const DriveEntry entry = DriveEntry::fromJson(file.toObject());
                    // Any field of an entry may be absent, so type and id are tested even though
                    // the query asks for folders: an entry without an id could not be used as a
                    // parent.
                    if (entry.isFolder() && entry.id && !entry.id->isEmpty()) {
                        found = entry.id;
                        break;
                    }
                }
            promise.resolve(found);
        });
    return promise.future();
}

// Drive accepts several folders of the same name in one place, so the name has to be looked up
// first if a second one is not wanted. An accepted request whose answer has no id counts as
// failed. The report carries the details, the future only a short fixed text.
QFuture<QString> GoogleDriveService::createFolder(const QString& name, const QString& parentId) {
    DrivePromise<QString> promise;
    const QByteArray metadata = QJsonDocument(QJsonObject{{QStringLiteral("name"), name},
                                                          {QStringLiteral("mimeType"), DriveEntry::kFolderType},
                                                          {QStringLiteral("parents"), QJsonArray{parentId}}})
                                    .toJson(QJsonDocument::Compact);
    sendJson(
        apiUrl(QStringLiteral("files"), {{QStringLiteral("fields"), QStringLiteral("id")}}), "POST", metadata,
        [this, promise](const Answer& answer) {
            const QString id = QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("id")).toString();
            if (answer.ok() && !id.isEmpty()) {
                promise.resolve(id);
                return;
            }
            const QString why = failureText(QStringLiteral("the folder could not be created"), answer);
            report_(driveError(why), why, QStringLiteral("Error creating folder"), true);
            promise.fail<DriveError>(QStringLiteral("Failed to create folder"));
        });
    return promise.future();
}

QFuture<bool> GoogleDriveService::folderExists(const QString& folderId) {
    DrivePromise<bool> promise;
    sendJson(
        fileUrl(folderId, {}, {{QStringLiteral("fields"), QStringLiteral("id, trashed")}}), "GET", {},
        [promise](const Answer& answer) {
            if (answer.ok()) {
                // A folder in the trash still answers with its id, so it is the flag that makes it
                // count as gone. An answer without the flag reads as false, and the folder then
                // exists.
                promise.resolve(!QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("trashed")).toBool());
                return;
            }
            // Only the drive saying there is no such folder counts as gone; a
            // check that failed or was not answered must not lead to a new one.
            if (answer.failure == kNotSignedIn || answer.status == 404 || answer.status == 400) {
                promise.resolve(false);
                return;
            }
            promise.fail(answerError(failureText(QStringLiteral("the folder could not be checked"), answer), answer));
        });
    return promise.future();
}

// Sends the metadata and the file in one multipart request. A refused or broken upload fails the
// future; an accepted one whose answer has no id resolves to none, so callers have to test the id
// even on success.
QFuture<std::optional<QString>> GoogleDriveService::uploadFile(const QString& path, const QString& name,
                                                               const QString& folderId, Progress onProgress) {
    DrivePromise<std::optional<QString>> promise;
    const QByteArray metadata =
        QJsonDocument(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("parents"), QJsonArray{folderId}}})
            .toJson(QJsonDocument::Compact);
    QUrl url = endpoints_.upload.resolved(QUrl(QStringLiteral("files")));
    url.setQuery(QStringLiteral("uploadType=multipart&fields=id"));
    auto done = [promise](const Answer& answer) {
        if (!answer.ok()) {
            promise.fail(answerError(failureText(QStringLiteral("the file could not be uploaded"), answer), answer));
            return;
        }
        const QString id = QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("id")).toString();
        promise.resolve(id.isEmpty() ? std::nullopt : std::optional(id));
    };
    auto parts = [path, metadata, promise]() -> QHttpMultiPart* {
        auto* file = new QFile(path);
        if (!file->open(QIODevice::ReadOnly)) {
            // Settles the future here, because attempt returns without calling `done` when it gets
            // no parts.
            promise.fail(driveError(QStringLiteral("the backup file could not be read: ") + file->errorString()));
            delete file;
            return nullptr;
        }
        auto* body = new QHttpMultiPart(QHttpMultiPart::RelatedType);
        QHttpPart about;
        about.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=UTF-8"));
        about.setBody(metadata);
        QHttpPart content;
        content.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        content.setBodyDevice(file);
        // The part reads from the open file while sending and does not own it. As a child of the
        // body, the file lives as long as the body and is closed and deleted with it.
        file->setParent(body);
        // The order matters: Drive's multipart upload expects the JSON metadata first and the
        // content second.
        body->append(about);
        body->append(content);
        return body;
    };
    auto uploaded = [onProgress](qint64 sent, qint64 total) {
        if (onProgress && total > 0) onProgress(fraction(sent, total));  // the closing (0, 0) says nothing
    };
    authorized(std::make_shared<Call>(
        Call{.url = url, .done = done, .verb = "POST", .parts = parts, .uploaded = uploaded, .transfer = true}));
    return promise.future();
}

// Writes the body to disk as it arrives and gives the path once the file is committed. That path
// can differ from `requestedPath`, because the free name is chosen before the transfer starts.
QFuture<QString> GoogleDriveService::downloadFile(const QString& fileId, const QString& requestedPath,
                                                  Progress onProgress) {
    DrivePromise<QString> promise;
    // With the date suffix off every backup has the same name: a download
    // never replaces a local backup, it takes the next free name instead.
    const QString savePath = unusedPath(requestedPath);
    std::shared_ptr<services::WholeFile> file;
    try {
        file = std::make_shared<services::WholeFile>(savePath);
    } catch (...) {
        promise.fail(std::current_exception());
        return promise.future();
    }
    // The callbacks run after this method has returned, so the byte count and the write failure
    // are shared: the sink fills them in, and `done` reads the failure.
    auto received = std::make_shared<qint64>(0);
    // Why the file could not take a chunk: the cause, when the transfer stops for it.
    auto writeFailure = std::make_shared<std::exception_ptr>();
    auto sink = [file, received, writeFailure, onProgress](const QByteArray& chunk, qint64 announced) {
        *received += chunk.size();
        // When the announced size is missing or zero, fraction gives 0, so progress stays at 0
        // until the download ends.
        if (onProgress) onProgress(fraction(*received, announced));
        try {
            file->write(chunk);
            return true;
        } catch (...) {
            *writeFailure = std::current_exception();
            return false;
        }
    };
    auto done = [file, writeFailure, savePath, promise](const Answer& answer) {
        // Tested before the answer, because a transfer the sink stopped would otherwise be
        // described as a failed download and hide the local cause, such as a full disk.
        if (*writeFailure) {
            promise.fail(*writeFailure);
            return;
        }
        if (!answer.ok()) {
            file->cancel();
            promise.fail(answerError(failureText(QStringLiteral("the file could not be downloaded"), answer), answer));
            return;
        }
        try {
            // Reached only after a successful answer with no failed write. Committing can fail
            // too, and then no path is given out.
            file->commit();
        } catch (...) {
            promise.fail(std::current_exception());
            return;
        }
        promise.resolve(savePath);
    };
    authorized(std::make_shared<Call>(Call{.url = fileUrl(fileId, {}, {{QStringLiteral("alt"), QStringLiteral("media")}}),
                                           .done = done,
                                           .sink = sink,
                                           .transfer = true}));
    return promise.future();
}

// Drive's DELETE removes a file for good instead of moving it to the trash. Any answer that is not
// ok fails the future, also when the file was already gone.
QFuture<void> GoogleDriveService::deleteFile(const QString& fileId) {
    DrivePromise<void> promise;
    sendJson(fileUrl(fileId), "DELETE", {}, [promise](const Answer& answer) {
        if (answer.ok())
            promise.resolve();
        else
            promise.fail(answerError(QStringLiteral("Failed to delete file: ") + answer.describe(), answer));
    });
    return promise.future();
}

// Works in two calls: the first lets anyone who has the link read the file, the second asks for
// that link. The permission comes first, so that a link given out can be opened. If only the
// second call fails, the file stays shared, as nothing here takes the permission back.
QFuture<std::optional<QString>> GoogleDriveService::getShareLink(const QString& fileId) {
    DrivePromise<std::optional<QString>> promise;
    const QByteArray permission = QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("anyone")},
                                                            {QStringLiteral("role"), QStringLiteral("reader")}})
                                      .toJson(QJsonDocument::Compact);
    sendJson(fileUrl(fileId, QStringLiteral("permissions")), "POST", permission,
             [this, fileId, promise](const Answer& shared) {
                 if (!shared.ok()) {
                     promise.fail(answerError(failureText(QStringLiteral("the file could not be shared"), shared), shared));
                     return;
                 }
                 sendJson(fileUrl(fileId, {}, {{QStringLiteral("fields"), QStringLiteral("webViewLink")}}), "GET", {},
                          [promise](const Answer& answer) {
                              if (!answer.ok()) {
                                  promise.fail(answerError(
                                      failureText(QStringLiteral("the file's link could not be read"), answer), answer));
                                  return;
                              }
                              const QString link = QJsonDocument::fromJson(answer.body)
                                                       .object()
                                                       .value(QStringLiteral("webViewLink"))
                                                       .toString();
                              // An answer without a link gives none rather than an empty text, so
                              // callers need a single test.
                              promise.resolve(link.isEmpty() ? std::nullopt : std::optional(link));
                          });
             });
    return promise.future();
}

}  // namespace backup
