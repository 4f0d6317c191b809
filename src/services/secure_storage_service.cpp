#include "secure_storage_service.h"

#include "keychain_secure_store.h"
#include "secure_store_error.h"

namespace services {

SecureStorageService& SecureStorageService::instance() {
    static SecureStorageService service([] { return std::make_unique<KeychainSecureStore>(); });
    return service;
}

SecureStorageService::SecureStorageService(StoreFactory openStore) : openStore_(std::move(openStore)) {}

void SecureStorageService::init() {
    if (!secureStorage_) secureStorage_ = openStore_();
}

std::optional<QString> SecureStorageService::read(const QString& key) const { return store().read(key); }

void SecureStorageService::write(const QString& key, const QString& value) { store().write(key, value); }

void SecureStorageService::remove(const QString& key) { store().remove(key); }

SecureStoreBackend& SecureStorageService::store() const {
    if (!secureStorage_) throw SecureStoreError("Secure store: the store handle has not been initialised");
    return *secureStorage_;
}

}  // namespace services
