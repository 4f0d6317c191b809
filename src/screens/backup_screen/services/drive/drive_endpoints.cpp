/*
 * Builds the drive client's settings in layers and tests whether they can be used. In read() a
 * value starts from the struct's default, gives way to the settings file's entry and then to the
 * environment variable. Reading rejects nothing, so a bad address or an absent client identifier
 * shows only once check() throws.
 */
#include "drive_endpoints.h"

#include <QProcessEnvironment>
#include <QSettings>
#include <stdexcept>

#include "services/net/request_policy.h"

namespace backup {

namespace {

void checkAddress(const QUrl& address, const char* what) {
    const QString refusal = services::net::addressRefusal(address, services::net::Reach::secureOrLoopback);
    if (!refusal.isEmpty())
        throw std::runtime_error(std::string("the cloud drive's ") + what + " address: " + refusal.toStdString());
}

}  // namespace

DriveEndpoints DriveEndpoints::read(const QString& iniFile, const QProcessEnvironment& environment) {
    DriveEndpoints endpoints;
    QSettings file(iniFile, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("google-drive"));
    // Presence decides, not content: a variable that is set but empty still hides the file's
    // value. With TARVO_DRIVE_CLIENT_ID set to nothing, the client identifier ends up empty and
    // check() throws, whatever the file holds under "client-id".
    const auto setting = [&](const char* variable, const char* key, const QString& fallback) {
        if (environment.contains(QLatin1String(variable))) return environment.value(QLatin1String(variable));
        return file.value(QLatin1String(key), fallback).toString();
    };
    const auto address = [&](const char* variable, const char* key, const QUrl& fallback) {
        return QUrl(setting(variable, key, fallback.toString()));
    };
    endpoints.authorize = address("TARVO_DRIVE_AUTHORIZE", "authorize", endpoints.authorize);
    endpoints.token = address("TARVO_DRIVE_TOKEN", "token", endpoints.token);
    endpoints.api = address("TARVO_DRIVE_API", "api", endpoints.api);
    endpoints.upload = address("TARVO_DRIVE_UPLOAD", "upload", endpoints.upload);
    endpoints.clientId = setting("TARVO_DRIVE_CLIENT_ID", "client-id", endpoints.clientId);
    endpoints.clientSecret = setting("TARVO_DRIVE_CLIENT_SECRET", "client-secret", endpoints.clientSecret);
    return endpoints;
}

void DriveEndpoints::check() const {
    checkAddress(authorize, "sign-in");
    checkAddress(token, "token");
    checkAddress(api, "API");
    checkAddress(upload, "upload");
    if (clientId.isEmpty()) throw std::runtime_error("the cloud drive's client identifier is not set up");
}

}  // namespace backup
