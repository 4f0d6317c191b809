#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/errors/error_handler.h"
#include "drive_endpoints.h"
#include "drive_entry.h"
#include "services/net/exchange.h"
#include "loopback_sign_in.h"
#include "token_endpoint.h"

namespace services {
class SecureStorageService;
}

namespace backup {

// The failure of a drive call, with a text safe to record: no token, no
// form, no header.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The drive said nothing within the call's time.
class DriveTimeout : public DriveError {
public:
    using DriveError::DriveError;
};

// The user ended the transfer (GoogleDriveService::cancelTransfers).
class DriveCancelled : public DriveError {
public:
    using DriveError::DriveError;
};

// The shop's client of the cloud drive: sign-in (stored tokens first, then
// the browser), the two tokens kept in the secure store only, and the few
// Drive calls the cloud drive page needs. A call answered 401 renews the
// access token once, stores it and is sent again. Everything runs on the
// thread that made the service; results come through futures.
class GoogleDriveService final : public QObject {
public:
    using Progress = std::function<void(double fraction)>;

    GoogleDriveService(DriveEndpoints endpoints, services::SecureStorageService& store, LoopbackSignIn::Opener opener,
                       app::FailureReport report, QObject* parent = nullptr,
                       const services::net::Policies& policies = services::net::Policy::of);
    ~GoogleDriveService() override;

    bool signedIn() const { return tokens_.has_value(); }

    // The stored tokens, else the browser.
    QFuture<bool> login();
    // Renews the stored access token. Deletes both tokens only when the token
    // endpoint refuses the refresh token; a network failure keeps them.
    QFuture<bool> tryAutoLogin();
    // The browser sign-in; tokens already stored stay when it fails.
    QFuture<bool> _loginWindows();
    void cancelSignIn();
    // Why the last browser sign-in failed; empty after a success.
    const QString& lastSignInFailure() const { return signInFailure_; }
    // Deletes both tokens; "folder_id" stays.
    QFuture<void> logout();

    // Every page of the folder's entries that are not in the bin.
    QFuture<QList<DriveEntry>> listFolderContents(const QString& folderId);
    // None when the drive answers that there is no such folder, and while
    // signed out; a query that fails or is not answered fails.
    QFuture<std::optional<QString>> findFolderByName(const QString& name, const QString& parentId);
    QFuture<QString> createFolder(const QString& name, const QString& parentId);
    // False for a folder in the bin, one the drive does not know (404, 400)
    // and while signed out; any other failure, a time-out included, fails.
    QFuture<bool> folderExists(const QString& folderId);
    QFuture<std::optional<QString>> uploadFile(const QString& path, const QString& name, const QString& folderId,
                                               Progress onProgress);
    // Writes the whole content or nothing: a broken-off download leaves no
    // file, and an earlier file of that name stays as it was. A file already
    // at `savePath` is never replaced: the download takes the next free name
    // ("name (2).ext"), and the future gives the path written.
    QFuture<QString> downloadFile(const QString& fileId, const QString& savePath, Progress onProgress);
    QFuture<void> deleteFile(const QString& fileId);
    // Lets anyone with the link read the file.
    QFuture<std::optional<QString>> getShareLink(const QString& fileId);
    // Ends the uploads and downloads on their way: each fails with a
    // DriveCancelled, and a download leaves no file.
    void cancelTransfers();

private:
    using Answered = std::function<void(const services::net::Answer& answer)>;
    struct Call;

    // Sends with the access token; on 401 renews it once and sends again.
    void authorized(std::shared_ptr<Call> call);
    void attempt(std::shared_ptr<Call> call, bool renewed);
    void sendJson(const QUrl& url, QByteArray verb, QByteArray json, Answered done);
    QUrl apiUrl(const QString& path, const QList<std::pair<QString, QString>>& query = {}) const;
    // The address of a file, or of something under it: invalid for an id
    // that cannot be one segment of a path.
    QUrl fileUrl(const QString& fileId, const QString& under = {},
                 const QList<std::pair<QString, QString>>& query = {}) const;
    void listPage(const QString& folderId, const QString& pageToken, int page,
                  std::shared_ptr<QList<DriveEntry>> entries, std::function<void(std::exception_ptr)> done);
    QFuture<DriveTokens> readTokens();
    QFuture<void> storeTokens(const DriveTokens& tokens);
    QFuture<void> forgetTokens();
    void signedInWith(const DriveTokens& tokens) { tokens_ = tokens; }

    DriveEndpoints endpoints_;
    services::SecureStorageService& store_;
    app::FailureReport report_;
    services::net::Exchange tokenExchange_;
    services::net::Exchange calls_;
    services::net::Exchange transfers_;
    TokenEndpoint tokenEndpoint_;
    LoopbackSignIn signIn_;
    std::optional<DriveTokens> tokens_;
    QString signInFailure_;
};

}  // namespace backup
