#include "memory_secure_store.h"

namespace services {

std::optional<QString> MemorySecureStore::read(const QString& key) {
    const auto found = values_.constFind(key);
    if (found == values_.constEnd()) return std::nullopt;
    return *found;
}

void MemorySecureStore::write(const QString& key, const QString& value) { values_.insert(key, value); }

void MemorySecureStore::remove(const QString& key) { values_.remove(key); }

}  // namespace services
