#include <gtest/gtest.h>

#include "services/memory_secure_store.h"
#include "services/secure_storage_service.h"
#include "services/secure_store_error.h"

using services::MemorySecureStore;
using services::SecureStorageService;
using services::SecureStoreError;

namespace {

// A service over a fresh in-memory store, counting how often it opens one.
struct MemoryService {
    int opened = 0;
    SecureStorageService service{[this] {
        ++opened;
        return std::make_unique<MemorySecureStore>();
    }};
};

}  // namespace

TEST(SecureStorageService, EveryCallBeforeInitFailsAndOpensNothing) {
    MemoryService s;
    EXPECT_THROW(s.service.read(SecureStorageService::kAccessToken), SecureStoreError);
    EXPECT_THROW(s.service.write(SecureStorageService::kAccessToken, "t"), SecureStoreError);
    EXPECT_THROW(s.service.remove(SecureStorageService::kAccessToken), SecureStoreError);
    try {
        s.service.read(SecureStorageService::kFolderId);
        FAIL() << "read before init";
    } catch (const SecureStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("not been initialised"), std::string::npos) << e.what();
    }
    EXPECT_EQ(s.opened, 0);
}

TEST(SecureStorageService, SecondInitKeepsTheFirstStore) {
    MemoryService s;
    s.service.init();
    s.service.write(SecureStorageService::kFolderId, "folder-1");
    s.service.init();
    EXPECT_EQ(s.opened, 1);
    EXPECT_EQ(s.service.read(SecureStorageService::kFolderId), "folder-1");
}

TEST(SecureStorageService, ReadWriteDeleteOfEachKey) {
    MemoryService s;
    s.service.init();
    for (const char* key :
         {SecureStorageService::kFolderId, SecureStorageService::kAccessToken, SecureStorageService::kRefreshToken}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(s.service.read(key), std::nullopt);
        s.service.write(key, "first");
        s.service.write(key, "second");
        EXPECT_EQ(s.service.read(key), "second");
        s.service.remove(key);
        EXPECT_EQ(s.service.read(key), std::nullopt);
        EXPECT_NO_THROW(s.service.remove(key));
    }
}

TEST(SecureStorageService, EmptyValueIsStoredNotAbsent) {
    MemoryService s;
    s.service.init();
    s.service.write(SecureStorageService::kRefreshToken, "");
    EXPECT_EQ(s.service.read(SecureStorageService::kRefreshToken), QString(""));
    EXPECT_EQ(s.service.read(SecureStorageService::kAccessToken), std::nullopt);
}
