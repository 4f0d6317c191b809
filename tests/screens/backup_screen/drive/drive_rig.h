#pragma once

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "fake_google.h"
#include "screens/backup_screen/services/drive/google_drive_service.h"
#include "services/memory_secure_store.h"
#include "services/secure_storage_service.h"

namespace drive_fake {

// The moment the fake drive's files are dated from.
inline const QDateTime kStart(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);

// A small backup file in the folder, as the backup page would hand it over.
inline QString backupFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("tarvo-full.zip"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write("PK-new-backup");
    return path;
}

template <class T>
T await(QFuture<T> future) {
    [&] { QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 8000); }();
    if constexpr (!std::is_void_v<T>) return future.result();
}

// The failure's text, or empty when the future succeeded.
template <class T>
QString failureOf(QFuture<T> future) {
    [&] { QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 8000); }();
    try {
        QFuture<void>(future).waitForFinished();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// One recorded failure.
struct Entry {
    QString text;
    QString title;
    bool shown;
};

// The stand-in, a secure store in memory, the failures recorded, and drive
// services over them.
struct DriveRig {
    FakeGoogle fake;
    services::SecureStorageService store{[] { return std::make_unique<services::MemorySecureStore>(); }};
    QList<Entry> entries;
    services::net::Policies policies = services::net::Policy::of;

    DriveRig() {
        HostWatch::install();
        HostWatch::hosts().clear();
        store.init();
    }

    std::unique_ptr<backup::GoogleDriveService> service(backup::LoopbackSignIn::Opener opener = {},
                                                        std::optional<backup::DriveEndpoints> endpoints = {}) {
        if (!opener) opener = [](const QUrl&) { return false; };
        return std::make_unique<backup::GoogleDriveService>(
            endpoints.value_or(fake.endpoints()), store, opener,
            [this](const std::exception_ptr&, const QString& text, const QString& title, bool shown) {
                entries.append({text, title, shown});
            },
            nullptr, policies);
    }
    std::optional<QString> stored(const char* key) { return await(store.read(QLatin1String(key))); }
    void storeTokens(const QString& access, const QString& refresh) {
        await(store.write(QLatin1String(services::SecureStorageService::kAccessToken), access));
        await(store.write(QLatin1String(services::SecureStorageService::kRefreshToken), refresh));
    }
    // Signed in through the stored tokens.
    std::unique_ptr<backup::GoogleDriveService> signedIn() {
        storeTokens(QStringLiteral("old"), fake.refreshToken);
        auto drive = service();
        [&] { QVERIFY(await(drive->tryAutoLogin())); }();
        return drive;
    }

    // Nothing left this computer, and no recorded text holds a token or a secret.
    void verifyClean() const {
        for (const QString& host : HostWatch::hosts()) QCOMPARE(host, QStringLiteral("127.0.0.1"));
        for (const Entry& entry : entries)
            for (const QString& secret : {QStringLiteral("access-"), QStringLiteral("refresh-0"),
                                          QStringLiteral("the-code"), QStringLiteral("secret-of-the-client")})
                QVERIFY2(!entry.text.contains(secret), qPrintable(entry.text));
    }
};

}  // namespace drive_fake
