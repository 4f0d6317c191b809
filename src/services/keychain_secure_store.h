#pragma once

#include "secure_store_backend.h"

namespace QKeychain {
class Job;
}

namespace services {

// The platform's credential store (Secret Service or KWallet on Linux, the
// Credential Manager on Windows, the Keychain on macOS), entries filed under
// one service name. Never falls back to a plain file: when the platform store
// is missing or refuses, the call's future holds a SecureStoreError.
//
// The platform answers through the thread's event loop, so the futures
// finish only while a QCoreApplication runs its events.
class KeychainSecureStore final : public SecureStoreBackend {
public:
    explicit KeychainSecureStore(QString service = QStringLiteral("tarvo"));

    QFuture<std::optional<QString>> read(const QString& key) override;
    QFuture<void> write(const QString& key, const QString& value) override;
    QFuture<void> remove(const QString& key) override;

private:
    // Starts the job for the key; `found` gets whether the job found the
    // entry and gives the future's result. Any other failure becomes the
    // future's error, with the secret being written, if any, kept out of it.
    template <class T, class Found>
    QFuture<T> start(QKeychain::Job* job, const QString& key, const char* action, Found found,
                     const QString& secret = {});

    QString service_;
};

}  // namespace services
