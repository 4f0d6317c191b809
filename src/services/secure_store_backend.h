#pragma once

#include <QString>
#include <optional>

namespace services {

// A store of text values under text keys that keeps them out of the box
// files. Every call finishes before it returns and throws SecureStoreError
// when the store cannot serve it.
class SecureStoreBackend {
public:
    virtual ~SecureStoreBackend() = default;

    // None when the key is absent.
    virtual std::optional<QString> read(const QString& key) = 0;
    // Replaces an older value under the key.
    virtual void write(const QString& key, const QString& value) = 0;
    // Removing an absent key is no error.
    virtual void remove(const QString& key) = 0;
};

}  // namespace services
