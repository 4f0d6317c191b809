/*
 * Pins down how the storage service behaves around its opening and its keys. The store is opened
 * by the first init and kept by later ones; calls made before that fail through their futures
 * instead of throwing on the spot. An absent key reads as nullopt, which is kept apart from a
 * stored empty string.
 */
#include <gtest/gtest.h>

#include "services/memory_secure_store.h"
#include "services/secure_storage_service.h"
#include "services/secure_store_error.h"

using services::MemorySecureStore;
using services::SecureStorageService;
using services::SecureStoreError;

namespace {

// A service over a fresh in-memory store, counting how often it opens one.
// The in-memory store answers at once, so its futures are finished when
// they come back and give their outcome without waiting.
struct MemoryService {
    int opened = 0;
    // The factory captures this, so the struct must stay where it was built. It is declared after
    // the counter, which is therefore ready before the service exists.
    SecureStorageService service{[this] {
        ++opened;
        return std::make_unique<MemorySecureStore>();
    }};

    // Waiting on a failed future rethrows its exception, so a failed call throws out of these
    // helpers.
    std::optional<QString> read(const char* key) { return service.read(key).result(); }
    void write(const char* key, const QString& value) { service.write(key, value).waitForFinished(); }
    void remove(const char* key) { service.remove(key).waitForFinished(); }
};

}  // namespace

TEST(SecureStorageService, EveryCallBeforeInitFailsAndOpensNothing) {
    MemoryService s;
    const auto read = s.service.read(SecureStorageService::kAccessToken);
    const auto write = s.service.write(SecureStorageService::kAccessToken, "t");
    const auto remove = s.service.remove(SecureStorageService::kAccessToken);
    EXPECT_TRUE(read.isFinished() && write.isFinished() && remove.isFinished());
    EXPECT_THROW(read.result(), SecureStoreError);
    // waitForFinished is not const, so it is called on a temporary future that shares the state of
    // the const one.
    EXPECT_THROW(QFuture<void>(write).waitForFinished(), SecureStoreError);
    EXPECT_THROW(QFuture<void>(remove).waitForFinished(), SecureStoreError);
    try {
        s.read(SecureStorageService::kFolderId);
        FAIL() << "read before init";
    } catch (const SecureStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("not been initialised"), std::string::npos) << e.what();
    }
    EXPECT_EQ(s.opened, 0);
}

TEST(SecureStorageService, SecondInitKeepsTheFirstStore) {
    MemoryService s;
    s.service.init();
    s.write(SecureStorageService::kFolderId, "folder-1");
    s.service.init();
    // A second opening would have lost folder-1, since each store the factory makes starts empty.
    EXPECT_EQ(s.opened, 1);
    EXPECT_EQ(s.read(SecureStorageService::kFolderId), "folder-1");
}

TEST(SecureStorageService, ReadWriteDeleteOfEachKey) {
    MemoryService s;
    s.service.init();
    for (const char* key :
         {SecureStorageService::kFolderId, SecureStorageService::kAccessToken, SecureStorageService::kRefreshToken}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(s.read(key), std::nullopt);
        s.write(key, "first");
        s.write(key, "second");
        EXPECT_EQ(s.read(key), "second");
        s.remove(key);
        EXPECT_EQ(s.read(key), std::nullopt);
        EXPECT_NO_THROW(s.remove(key));
    }
}

TEST(SecureStorageService, EmptyValueIsStoredNotAbsent) {
    MemoryService s;
    s.service.init();
    s.write(SecureStorageService::kRefreshToken, "");
    // QString compares null and empty as equal, so what this proves is that the optional holds a
    // value.
    EXPECT_EQ(s.read(SecureStorageService::kRefreshToken), QString(""));
    EXPECT_EQ(s.read(SecureStorageService::kAccessToken), std::nullopt);
}
