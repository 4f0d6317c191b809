#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "services/keychain_secure_store.h"
#include "services/secure_store_error.h"

using services::KeychainSecureStore;
using services::SecureStoreError;

namespace {

// The platform store reached through a session bus that does not exist, as
// on a headless machine: whether this machine runs a keyring or not, every
// call must end in the error. Home and settings folders point into a fresh
// folder, so a fallback to a plain file would show there.
class UnreachableKeychain : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home_ = new QTemporaryDir;
        qputenv("HOME", home_->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home_->path() + "/config").toLocal8Bit());
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarvo-test-bus");
        qunsetenv("DISPLAY");
        static int argc = 1;
        static char name[] = "keychain_secure_store_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) {
            static QCoreApplication app(argc, argv);
        }
        QCoreApplication::setOrganizationName("tarvo");
        QCoreApplication::setApplicationName("tarvo");
    }

    static void TearDownTestSuite() { delete home_; }

    void SetUp() override {
#ifndef Q_OS_LINUX
        GTEST_SKIP() << "only D-Bus lets a test hide the credential store";
#endif
    }

    static bool homeHolds(const QByteArray& bytes) {
        QDirIterator files(home_->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes)) return true;
        }
        return false;
    }

    static inline QTemporaryDir* home_ = nullptr;
    KeychainSecureStore store{QStringLiteral("tarvo-test")};
};

const QString kSecret = QStringLiteral("ya29.secret-token-value");

// The test, not the store, runs the event loop until the platform answers.
void settle(const QFuture<void>& future) {
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!future.isFinished()) loop.exec();
    ASSERT_TRUE(future.isFinished()) << "the credential store never answered";
}

std::string errorOf(QFuture<void> future) {
    settle(future);
    try {
        future.waitForFinished();
    } catch (const SecureStoreError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no SecureStoreError";
    return {};
}

}  // namespace

TEST_F(UnreachableKeychain, EveryCallFailsWithAClearErrorWithoutTheSecret) {
    const struct {
        const char* action;
        std::function<QFuture<void>()> call;
    } cases[] = {
        {"write", [&] { return store.write("access_token", kSecret); }},
        {"read", [&] { return QFuture<void>(store.read("access_token")); }},
        {"delete", [&] { return store.remove("access_token"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        const std::string message = errorOf(c.call());
        EXPECT_NE(message.find(std::string("could not ") + c.action + " \"access_token\""), std::string::npos)
            << message;
        EXPECT_EQ(message.find(kSecret.toStdString()), std::string::npos) << message;
    }
    EXPECT_FALSE(homeHolds(kSecret.toUtf8()));
}

// A call hands its work to the platform and returns: what the caller queued
// before it runs only after the caller's own work, never inside the call.
TEST_F(UnreachableKeychain, CallsReturnWithoutRunningQueuedEvents) {
    bool queuedRan = false;
    QTimer::singleShot(0, [&] { queuedRan = true; });
    const auto write = store.write("access_token", kSecret);
    const auto read = store.read("access_token");
    const auto remove = store.remove("access_token");
    EXPECT_FALSE(queuedRan);
    for (const QFuture<void>& call : {write, QFuture<void>(read), remove}) settle(call);
    EXPECT_TRUE(queuedRan);
}
