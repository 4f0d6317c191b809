#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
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

std::string errorOf(const std::function<void()>& call) {
    try {
        call();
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
        std::function<void()> call;
    } cases[] = {
        {"write", [&] { store.write("access_token", kSecret); }},
        {"read", [&] { store.read("access_token"); }},
        {"delete", [&] { store.remove("access_token"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        const std::string message = errorOf(c.call);
        EXPECT_NE(message.find(std::string("could not ") + c.action + " \"access_token\""), std::string::npos)
            << message;
        EXPECT_EQ(message.find(kSecret.toStdString()), std::string::npos) << message;
    }
    EXPECT_FALSE(homeHolds(kSecret.toUtf8()));
}
