#pragma once

#include <QHash>

#include "secure_store_backend.h"

namespace services {

// Keeps the values in memory for the run only: for tests. Its futures are
// finished when they are returned.
class MemorySecureStore final : public SecureStoreBackend {
public:
    QFuture<std::optional<QString>> read(const QString& key) override;
    QFuture<void> write(const QString& key, const QString& value) override;
    QFuture<void> remove(const QString& key) override;

private:
    QHash<QString, QString> values_;
};

}  // namespace services
