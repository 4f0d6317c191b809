#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "services/box_names.h"
#include "services/password_migration.h"

using namespace model;
using services::PasswordHasher;

namespace {

const PasswordHasher kQuickHasher(1000);
const DateTime kDate{1710930909120000, false};

const std::string kMinaPassword = "mina-pass-2024";
const std::string kPersianPassword = "گذرواژهٔ ایرانی ۱۴۰۲";
// Only in a stale frame: the record was re-hashed at a sign-in since.
const std::string kStalePassword = "sara-before-sign-in";

User operatorWith(std::string id, std::optional<std::string> password) {
    User u;
    u.name = id;
    u.userName = id;
    u.password = std::move(password);
    u.userType = "seller";
    u.createDate = kDate;
    u.modifiedDate = kDate;
    u.userId = std::move(id);
    return u;
}

// The operator and shop boxes of a store of their own, in a fresh folder.
class PasswordMigration : public ::testing::Test {
protected:
    PasswordMigration() {
        std::filesystem::create_directories(dir_);
        reopen();
    }
    ~PasswordMigration() override {
        root_.reset();
        std::filesystem::remove_all(dir_);
    }

    // As after a restart: the files are read anew.
    void reopen() {
        root_.reset();
        root_ = std::make_unique<dorv::DorvImpl>();
        registerRecordAdapters(*root_);
        users_ = root_->openBox<User>(services::box_names::kUsers, dir_.string());
        shop_ = root_->openBox<model::Shop>(services::box_names::kShop, dir_.string());
    }

    void putUser(const User& u) { users_.put(*u.userId, std::make_shared<const User>(u)); }
    std::string passwordOf(const std::string& id) const { return users_.get(id)->password.value_or("<none>"); }

    // The three steps one after the other, as the window's thread and the
    // password service's threads take them.
    int migrate() { return store(services::findPlainPasswords(users_, shop_)); }
    int store(const services::PlainPasswords& found) {
        return services::storeHashedPasswords(users_, shop_, services::hashPlainPasswords(found, kQuickHasher));
    }

    std::string fileBytes(const char* box) const {
        std::ifstream in(dir_ / (std::string(box) + ".dorv"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string bothFiles() const {
        return fileBytes(services::box_names::kUsers) + fileBytes(services::box_names::kShop);
    }

    const std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("password-migration-" + std::to_string(::getpid()));
    std::unique_ptr<dorv::DorvImpl> root_;
    dorv::Box<User> users_;
    dorv::Box<model::Shop> shop_;
};

bool holds(const std::string& bytes, const std::string& secret) {
    return std::search(bytes.begin(), bytes.end(), secret.begin(), secret.end()) != bytes.end();
}

}  // namespace

TEST_F(PasswordMigration, NoPlainPasswordIsLeftInTheFilesAndTheHashesVerify) {
    putUser(operatorWith("mina", "an edit ago"));  // a stale frame with a plain password
    putUser(operatorWith("mina", kMinaPassword));
    putUser(operatorWith("ali", kPersianPassword));
    putUser(operatorWith("sara", kQuickHasher.hash(QString::fromStdString(kStalePassword)).toStdString()));
    putUser(operatorWith("empty", ""));
    putUser(operatorWith("none", std::nullopt));
    model::Shop shop;
    shop.activeUser = operatorWith("mina", kMinaPassword);
    shop_.put(0, std::make_shared<const model::Shop>(shop));
    const std::string saraHash = passwordOf("sara");
    reopen();
    const std::vector<std::string> secrets{"an edit ago", kMinaPassword, kPersianPassword};
    for (const auto& secret : secrets) ASSERT_TRUE(holds(bothFiles(), secret)) << "the scan must see it before";

    EXPECT_EQ(migrate(), 3);  // mina, ali and the signed-in mina

    for (const auto& secret : secrets) EXPECT_FALSE(holds(bothFiles(), secret)) << secret;
    reopen();
    for (const auto& secret : secrets) EXPECT_FALSE(holds(bothFiles(), secret)) << secret;
    const struct {
        const char* id;
        const std::string& password;
    } hashed[] = {{"mina", kMinaPassword}, {"ali", kPersianPassword}};
    for (const auto& h : hashed)
        EXPECT_EQ(kQuickHasher.verify(QString::fromStdString(h.password), QString::fromStdString(passwordOf(h.id))),
                  PasswordHasher::Verdict::Match)
            << h.id;
    EXPECT_EQ(passwordOf("sara"), saraHash) << "a hash is left as it is";
    EXPECT_EQ(passwordOf("empty"), "") << "an empty password hides nothing";
    EXPECT_EQ(passwordOf("none"), "<none>");
    // The signed-in operator carries the same credential as its record.
    EXPECT_EQ(shop_.get(0)->activeUser->password, passwordOf("mina"));
    EXPECT_EQ(shop_.keys(), std::vector<dorv::Key>{dorv::Key(0)});
}

TEST_F(PasswordMigration, ASecondRunChangesAndWritesNothing) {
    putUser(operatorWith("mina", kMinaPassword));
    model::Shop shop;
    shop.activeUser = operatorWith("ali", kPersianPassword);  // signed in, with no record of its own
    shop_.put(0, std::make_shared<const model::Shop>(shop));
    ASSERT_EQ(migrate(), 2);
    EXPECT_EQ(kQuickHasher.verify(QString::fromStdString(kPersianPassword),
                           QString::fromStdString(*shop_.get(0)->activeUser->password)),
              PasswordHasher::Verdict::Match);
    const std::string before = bothFiles();

    EXPECT_EQ(migrate(), 0);
    EXPECT_EQ(bothFiles(), before);
    reopen();
    EXPECT_EQ(migrate(), 0);
    EXPECT_EQ(bothFiles(), before);
}

TEST_F(PasswordMigration, AStoreWithoutAShopRecordOrSignedInOperatorIsFine) {
    putUser(operatorWith("mina", kMinaPassword));
    EXPECT_EQ(migrate(), 1);
    shop_.put(0, std::make_shared<const model::Shop>(model::Shop()));
    const std::string before = bothFiles();
    EXPECT_EQ(migrate(), 0);
    EXPECT_EQ(bothFiles(), before);
}

// A run cut short after its puts, or a sign-in that re-hashed a password,
// leaves the plain copy behind in a stale frame while every live password is
// a hash: the migration removes it all the same.
TEST_F(PasswordMigration, APlainCopyOnlyInAStaleFrameIsRemovedToo) {
    putUser(operatorWith("sara", kStalePassword));
    putUser(operatorWith("sara", kQuickHasher.hash(QString::fromStdString(kStalePassword)).toStdString()));
    reopen();
    ASSERT_TRUE(holds(bothFiles(), kStalePassword));

    EXPECT_EQ(migrate(), 0);
    EXPECT_FALSE(holds(bothFiles(), kStalePassword));
}

// The boxes may change while the hashes are made: an operator who set a new
// password, or signed out, keeps what they did; the rest is still re-hashed,
// and a new plain password waits for the next run.
TEST_F(PasswordMigration, ChangesMadeWhileHashingAreKept) {
    putUser(operatorWith("mina", kMinaPassword));
    putUser(operatorWith("ali", kPersianPassword));
    putUser(operatorWith("sara", kStalePassword));
    model::Shop shop;
    shop.activeUser = operatorWith("mina", kMinaPassword);
    shop_.put(0, std::make_shared<const model::Shop>(shop));
    const services::PlainPasswords found = services::findPlainPasswords(users_, shop_);
    ASSERT_EQ(found.operators.size(), 3u);

    const std::string minaNew = kQuickHasher.hash("mina-new").toStdString();
    putUser(operatorWith("mina", minaNew));
    putUser(operatorWith("sara", "sara-typed-again"));
    shop_.put(0, std::make_shared<const model::Shop>(model::Shop()));

    EXPECT_EQ(store(found), 1);  // ali only
    EXPECT_EQ(passwordOf("mina"), minaNew);
    EXPECT_EQ(passwordOf("sara"), "sara-typed-again");
    EXPECT_FALSE(shop_.get(0)->activeUser);
    EXPECT_EQ(kQuickHasher.verify(QString::fromStdString(kPersianPassword), QString::fromStdString(passwordOf("ali"))),
              PasswordHasher::Verdict::Match);
    EXPECT_FALSE(holds(bothFiles(), kMinaPassword));

    EXPECT_EQ(migrate(), 1);
    EXPECT_FALSE(holds(bothFiles(), "sara-typed-again"));
}
