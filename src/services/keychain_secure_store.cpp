/*
 * Reads, writes and deletes secrets in the system's credential store through QtKeychain jobs,
 * answering with futures. Each public method makes its job and hands it to start, which connects
 * the job's finished signal to a promise and runs it. When the job reports, outcome turns its
 * error into found, not found or a thrown SecureStoreError, and the method's own callback makes
 * the result from that. Jobs need the event loop, so a thread that blocks on the future of a job
 * it started can wait forever.
 */
#include "keychain_secure_store.h"

#include <QCoreApplication>
#include <QPromise>
#include <memory>
#include <qt6keychain/keychain.h>

#include "ready_futures.h"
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

// Whether the finished job found its entry; any other failure throws.
bool outcome(const QKeychain::Job& job, const std::string& what, const QString& secret) {
    if (job.error() == QKeychain::NoError) return true;
    // A missing entry is an answer, not a failure: read gives nullopt, and remove succeeds.
    if (job.error() == QKeychain::EntryNotFound) return false;
    // The platform's text helps to find the cause, but it is the platform's:
    // drop it rather than risk echoing the value.
    const QString detail = job.errorString();
    // Every string contains the empty one, so without the isEmpty test a job given no secret would
    // never show its detail.
    const bool showDetail = !detail.isEmpty() && (secret.isEmpty() || !detail.contains(secret));
    throw SecureStoreError(what + describe(job.error()) + (showDetail ? " (" + detail.toStdString() + ")" : ""));
}

}  // namespace

KeychainSecureStore::KeychainSecureStore(QString service) : service_(std::move(service)) {}

QFuture<std::optional<QString>> KeychainSecureStore::read(const QString& key) {
    auto* job = new QKeychain::ReadPasswordJob(service_);
    // The callback runs inside the finished signal, while the job still exists, so its text can be
    // read there.
    return start<std::optional<QString>>(job, key, "read", [job](bool found) {
        return found ? std::optional<QString>(job->textData()) : std::nullopt;
    });
}

QFuture<void> KeychainSecureStore::write(const QString& key, const QString& value) {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setTextData(value);
    // The value goes along so that outcome can keep it out of an error message.
    return start<void>(job, key, "write", [](bool) {}, value);
}

QFuture<void> KeychainSecureStore::remove(const QString& key) {
    return start<void>(new QKeychain::DeletePasswordJob(service_), key, "delete", [](bool) {});
}

template <class T, class Found>
QFuture<T> KeychainSecureStore::start(QKeychain::Job* job, const QString& key, const char* action, Found found,
                                      const QString& secret) {
    std::string what = std::string("Secure store: could not ") + action + " \"" + key.toStdString() + "\": ";
    // A job that is never started never deletes itself, so it is deleted here.
    if (!QCoreApplication::instance()) {
        delete job;
        return failedFuture<T>(std::make_exception_ptr(SecureStoreError(what + "the application has not started")));
    }
    job->setKey(key);
    // The job deletes itself once it has reported.
    job->setAutoDelete(true);
    // The fallback would write the secret into a plain settings file.
    job->setInsecureFallback(false);

    // Shared with the lambda below, since the promise must outlive this function until the job
    // reports.
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [promise, found, what = std::move(what), secret](QKeychain::Job* done) {
                         try {
                             if constexpr (std::is_void_v<T>)
                                 found(outcome(*done, what, secret));
                             else
                                 promise->addResult(found(outcome(*done, what, secret)));
                         } catch (...) {
                             // An exception must not leave a slot, so it travels in the future to
                             // whoever takes the result.
                             promise->setException(std::current_exception());
                         }
                         // Needed after a result and after an exception alike; without it the
                         // future would not finish.
                         promise->finish();
                     });
    job->start();
    return future;
}

}  // namespace services
