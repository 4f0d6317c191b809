#pragma once

#include <QString>
#include <QUrl>
#include <chrono>

class QProcessEnvironment;

namespace backup {

// Where the cloud drive client signs in and what it talks to. Every address
// is a setting, so that tests and trial deployments point it at a server of
// their own; the defaults are the production services.
struct DriveEndpoints {
    QUrl authorize{QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth")};
    QUrl token{QStringLiteral("https://oauth2.googleapis.com/token")};
    QUrl api{QStringLiteral("https://www.googleapis.com/drive/v3/")};
    QUrl upload{QStringLiteral("https://www.googleapis.com/upload/drive/v3/")};
    // They name the application, not the user; shipped with the configuration.
    QString clientId;
    QString clientSecret;

    std::chrono::milliseconds requestTimeout{30000};  // no bytes moving for this long ends a request
    std::chrono::milliseconds signInTimeout{std::chrono::minutes(5)};
    qint64 replyCap = 4 * 1024 * 1024;                // JSON answers
    qint64 downloadCap = qint64(4) * 1024 * 1024 * 1024;  // a downloaded backup

    // The settings file's group "google-drive" (keys "authorize", "token",
    // "api", "upload", "client-id", "client-secret"), each overridden by
    // TARVO_DRIVE_AUTHORIZE, TARVO_DRIVE_TOKEN, TARVO_DRIVE_API,
    // TARVO_DRIVE_UPLOAD, TARVO_DRIVE_CLIENT_ID and TARVO_DRIVE_CLIENT_SECRET.
    static DriveEndpoints read(const QString& iniFile, const QProcessEnvironment& environment);

    // Throws unless every address is https, or plain http to a loopback host,
    // and the client identifier is set: tokens never travel in the clear.
    void check() const;
};

}  // namespace backup
