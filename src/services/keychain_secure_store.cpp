#include "keychain_secure_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include "secure_store_error.h"

namespace services {

namespace {

std::string describe(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return "no secure credential store is available on this system";
    case QKeychain::AccessDeniedByUser:
        return "access to the credential store was refused";
    case QKeychain::AccessDenied:
        return "access to the credential store was denied";
    default:
        return "the system's credential store is not running or failed";
    }
}

}  // namespace

KeychainSecureStore::KeychainSecureStore(QString service) : service_(std::move(service)) {}

std::optional<QString> KeychainSecureStore::read(const QString& key) {
    QKeychain::ReadPasswordJob job(service_);
    if (!run(job, key, "read")) return std::nullopt;
    return job.textData();
}

void KeychainSecureStore::write(const QString& key, const QString& value) {
    QKeychain::WritePasswordJob job(service_);
    job.setTextData(value);
    run(job, key, "write", value);
}

void KeychainSecureStore::remove(const QString& key) {
    QKeychain::DeletePasswordJob job(service_);
    run(job, key, "delete");
}

bool KeychainSecureStore::run(QKeychain::Job& job, const QString& key, const char* action, const QString& secret) {
    const std::string what = std::string("Secure store: could not ") + action + " \"" + key.toStdString() + "\": ";
    if (!QCoreApplication::instance()) throw SecureStoreError(what + "the application has not started");
    job.setKey(key);
    job.setAutoDelete(false);
    // The fallback would write the secret into a plain settings file.
    job.setInsecureFallback(false);

    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (job.error() == QKeychain::NoError) return true;
    if (job.error() == QKeychain::EntryNotFound) return false;
    // The platform's text helps to find the cause, but it is the platform's:
    // drop it rather than risk echoing the value.
    const QString detail = job.errorString();
    const bool showDetail = !detail.isEmpty() && (secret.isEmpty() || !detail.contains(secret));
    throw SecureStoreError(what + describe(job.error()) + (showDetail ? " (" + detail.toStdString() + ")" : ""));
}

}  // namespace services
