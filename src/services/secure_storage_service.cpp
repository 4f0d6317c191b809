/*
 * Hands each read, write and removal to a backend that init makes through the factory. All three
 * go through withStore, which answers with an already failed future while there is no backend.
 */
#include "secure_storage_service.h"

#include "ready_futures.h"
#include "secure_store_error.h"

namespace services {

SecureStorageService::SecureStorageService(StoreFactory openStore) : openStore_(std::move(openStore)) {}

void SecureStorageService::init() {
    // If the factory throws, the pointer stays empty and a later init tries again.
    if (!secureStorage_) secureStorage_ = openStore_();
}

QFuture<std::optional<QString>> SecureStorageService::read(const QString& key) const {
    // Capturing by reference holds because withStore runs the lambda before it returns.
    return withStore<std::optional<QString>>([&](SecureStoreBackend& store) { return store.read(key); });
}

QFuture<void> SecureStorageService::write(const QString& key, const QString& value) {
    return withStore<void>([&](SecureStoreBackend& store) { return store.write(key, value); });
}

QFuture<void> SecureStorageService::remove(const QString& key) {
    return withStore<void>([&](SecureStoreBackend& store) { return store.remove(key); });
}

template <class T, class Call>
QFuture<T> SecureStorageService::withStore(Call call) const {
    if (!secureStorage_)
        return failedFuture<T>(
            std::make_exception_ptr(SecureStoreError("Secure store: the store handle has not been initialised")));
    return call(*secureStorage_);
}

}  // namespace services
