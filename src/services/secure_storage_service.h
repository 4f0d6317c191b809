#pragma once

#include <functional>
#include <memory>

#include "secure_store_backend.h"

namespace services {

// The few values that must not lie in the box files in the clear: the cloud
// drive's sign-in tokens and its backup folder. One instance for the program,
// prepared once at start-up; the calls are synchronous.
class SecureStorageService {
public:
    static constexpr const char* kFolderId = "folder_id";
    static constexpr const char* kAccessToken = "access_token";
    static constexpr const char* kRefreshToken = "refresh_token";

    using StoreFactory = std::function<std::unique_ptr<SecureStoreBackend>()>;

    // The program's instance, over the platform's credential store.
    static SecureStorageService& instance();

    // A service that opens its store through `openStore` on the first init.
    explicit SecureStorageService(StoreFactory openStore);

    // Opens the store on the first call; later calls keep it.
    void init();

    // The calls below throw SecureStoreError before init and pass on the
    // store's own failures.
    std::optional<QString> read(const QString& key) const;
    void write(const QString& key, const QString& value);
    // Removing an absent key is no error.
    void remove(const QString& key);

private:
    SecureStoreBackend& store() const;

    StoreFactory openStore_;
    std::unique_ptr<SecureStoreBackend> secureStorage_;
};

}  // namespace services
