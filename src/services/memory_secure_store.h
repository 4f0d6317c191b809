#pragma once

#include <QHash>

#include "secure_store_backend.h"

namespace services {

// Keeps the values in memory for the run only: for tests.
class MemorySecureStore final : public SecureStoreBackend {
public:
    std::optional<QString> read(const QString& key) override;
    void write(const QString& key, const QString& value) override;
    void remove(const QString& key) override;

private:
    QHash<QString, QString> values_;
};

}  // namespace services
