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

    std::chrono::milliseconds signInTimeout{std::chrono::minutes(5)};  // the browser's sign-in

    // The settings file's group "google-drive" (keys "authorize", "token",
    // "api", "upload", "client-id", "client-secret"), each overridden by
    // TARVO_DRIVE_AUTHORIZE, TARVO_DRIVE_TOKEN, TARVO_DRIVE_API,
    // TARVO_DRIVE_UPLOAD, TARVO_DRIVE_CLIENT_ID and TARVO_DRIVE_CLIENT_SECRET.
    static DriveEndpoints read(const QString& iniFile, const QProcessEnvironment& environment);

    // Throws unless every address may carry a secret (the network layer's
    // rule, checked here before the browser opens) and the client identifier
    // is set.
    void check() const;
};

}  // namespace backup
