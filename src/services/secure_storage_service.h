#pragma once

#include <functional>
#include <memory>

#include "secure_store_backend.h"

namespace services {

// The few values that must not lie in the box files in the clear: the cloud
// drive's sign-in tokens and its backup folder. One for the program, made by
// start-up beside the other services and handed to the pages that need it,
// prepared once on the splash. Preparing only makes the handle and is done when
// it returns; reading, writing and removing answer through futures (see
// SecureStoreBackend) and never wait in an event loop of their own.
class SecureStorageService {
public:
    static constexpr const char* kFolderId = "folder_id";
    static constexpr const char* kAccessToken = "access_token";
    static constexpr const char* kRefreshToken = "refresh_token";

    using StoreFactory = std::function<std::unique_ptr<SecureStoreBackend>()>;

    // A service that opens its store through `openStore` on the first init.
    explicit SecureStorageService(StoreFactory openStore);

    // Opens the store on the first call; later calls keep it.
    void init();

    // Before init the futures below hold a SecureStoreError at once; after
    // it they pass on the store's own results and failures.
    QFuture<std::optional<QString>> read(const QString& key) const;
    QFuture<void> write(const QString& key, const QString& value);
    // Removing an absent key is no error.
    QFuture<void> remove(const QString& key);

private:
    template <class T, class Call>
    QFuture<T> withStore(Call call) const;

    StoreFactory openStore_;
    std::unique_ptr<SecureStoreBackend> secureStorage_;
};

}  // namespace services
