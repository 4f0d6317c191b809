#pragma once

#include "secure_store_backend.h"

namespace QKeychain {
class Job;
}

namespace services {

// The platform's credential store (Secret Service or KWallet on Linux, the
// Credential Manager on Windows, the Keychain on macOS), entries filed under
// one service name. Never falls back to a plain file: when the platform store
// is missing or refuses, the call throws SecureStoreError.
//
// The platform calls are asynchronous; each call waits for its own in a local
// event loop, so it needs a QCoreApplication and runs the thread's events
// (user input excepted) while it waits.
class KeychainSecureStore final : public SecureStoreBackend {
public:
    explicit KeychainSecureStore(QString service = QStringLiteral("tarvo"));

    std::optional<QString> read(const QString& key) override;
    void write(const QString& key, const QString& value) override;
    void remove(const QString& key) override;

private:
    // Prepares the job for the key, runs it to completion and reports whether
    // it found the entry; any other failure throws. The secret being written,
    // if any, is kept out of the error's text.
    bool run(QKeychain::Job& job, const QString& key, const char* action, const QString& secret = {});

    QString service_;
};

}  // namespace services
