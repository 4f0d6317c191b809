/*
 * Answers the secure store calls from a hash, with the work done before each future is returned. A
 * missing key reads as nullopt, writing replaces the old value, and removing a missing key
 * succeeds.
 */
#include "memory_secure_store.h"

#include "ready_futures.h"

namespace services {

QFuture<std::optional<QString>> MemorySecureStore::read(const QString& key) {
    const auto found = values_.constFind(key);
    return readyFuture(found == values_.constEnd() ? std::nullopt : std::optional<QString>(*found));
}

QFuture<void> MemorySecureStore::write(const QString& key, const QString& value) {
    values_.insert(key, value);
    return readyFuture();
}

QFuture<void> MemorySecureStore::remove(const QString& key) {
    values_.remove(key);
    return readyFuture();
}

}  // namespace services
