#pragma once

#include <QFuture>
#include <QString>
#include <optional>

namespace services {

// A store of text values under text keys that keeps them out of the box
// files. Every call returns at once; its future finishes when the store has
// served it, or holds a SecureStoreError when the store cannot. A caller that
// needs the outcome attaches a continuation (`then` with a context object);
// no call ever runs an event loop of its own, so nothing queued runs in the
// middle of the caller's work.
class SecureStoreBackend {
public:
    virtual ~SecureStoreBackend() = default;

    // None when the key is absent.
    virtual QFuture<std::optional<QString>> read(const QString& key) = 0;
    // Replaces an older value under the key.
    virtual QFuture<void> write(const QString& key, const QString& value) = 0;
    // Removing an absent key is no error.
    virtual QFuture<void> remove(const QString& key) = 0;
};

}  // namespace services
