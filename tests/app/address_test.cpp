/*
 * Checks where the application puts its folders, which mode they get and which paths count as its
 * own. The roots are static state that outlives a test, so each test first points the documents
 * root at a temporary folder. Address calls are expected to make the folder they name, and some
 * tests use them as setup for that reason.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/paths/address.h"
#include "app/preferences/tutorial_preference.h"
#include "support/file_mode.h"

using app::Address;
using app::AppPaths;

TEST(Address, EveryFolderIsMadeWithItsParentsUnderTheRoot) {
    QTemporaryDir root;
    AppPaths::setDocumentsRoot(root.path() + "/اسناد");
    AppPaths::setDownloadsRoot(root.path() + "/downloads");
    // The folders are made while this list is built, as each Address call runs here. The backup
    // folder can be dereferenced because a downloads root was set above.
    const std::vector<std::pair<QString, QString>> folders{
        {Address::appDirectory(), "/اسناد/tarvo"},
        {Address::dorvDirectory(), "/اسناد/tarvo/db"},
        {Address::waresDirectory(), "/اسناد/tarvo/wares"},
        {Address::waresImage(), "/اسناد/tarvo/wares/images"},
        {Address::customersDirectory(), "/اسناد/tarvo/customers"},
        {Address::customersImage(), "/اسناد/tarvo/customers/images"},
        {Address::profileDirectory(), "/اسناد/tarvo/users/profiles"},
        {Address::pickedFileCache(), "/اسناد/cache/images"},
        {*Address::backupDirectory(), "/downloads/tarvo-backup"},
    };
    for (const auto& [path, expected] : folders) {
        EXPECT_EQ(path, root.path() + expected);
        EXPECT_TRUE(QDir(path).exists()) << path.toStdString();
        EXPECT_EQ(fileMode(path), 0700u) << path.toStdString();
    }
    // Without a downloads root there is no backup folder to name.
    AppPaths::setDownloadsRoot(std::nullopt);
    EXPECT_FALSE(Address::backupDirectory().has_value());
}

// An application folder an older version left open to every account is
// closed to them; the documents folder above it keeps its mode.
TEST(Address, AnApplicationFolderOpenToOthersIsClosed) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir().mkpath(root.path() + "/tarvo/db"));
    // chmod sets 0755 exactly, whatever the umask left at creation, so a 0700 found below can only
    // come from the calls in between.
    for (const QString& folder : {root.path(), root.path() + "/tarvo"}) ::chmod(QFile::encodeName(folder).constData(), 0755);
    AppPaths::setDocumentsRoot(root.path());
    EXPECT_EQ(Address::dorvDirectory(), root.path() + "/tarvo/db");
    EXPECT_EQ(fileMode(root.path() + "/tarvo"), 0700u);
    EXPECT_EQ(fileMode(root.path()), 0755u);
}

// A folder named relative to where the program started is taken there,
// once: what later resolves it (a backup's member names, a viewer's link)
// sees one absolute folder.
TEST(Address, ARelativeRootIsTakenWhereTheProgramStarted) {
    QTemporaryDir started, later;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(started.path()));
    AppPaths::setDocumentsRoot("data/shop");
    AppPaths::setDownloadsRoot("data/../down");
    // The move comes after both roots are set: a root resolved only at use would now give a path
    // under `later`.
    ASSERT_TRUE(QDir::setCurrent(later.path()));
    EXPECT_EQ(AppPaths::documentsRoot(), started.path() + "/data/shop");
    EXPECT_EQ(Address::appDirectory(), started.path() + "/data/shop/tarvo");
    EXPECT_EQ(AppPaths::downloadsRoot(), started.path() + "/down");
    // The current folder belongs to the whole process, so it is put back before the temporary
    // folders are deleted.
    QDir::setCurrent(before);
    AppPaths::setDownloadsRoot(std::nullopt);
}

TEST(Address, OnlyTheApplicationsOwnFoldersCountAsItsOwn) {
    QTemporaryDir root;
    AppPaths::setDocumentsRoot(root.path());
    // Called for its effect: it makes the application folder that the link below is placed in.
    Address::waresImage();
    QDir(root.path()).mkpath("elsewhere");
    // A link inside the application folder that leads outside it.
    QFile::link(root.path() + "/elsewhere", Address::appDirectory() + "/link");
    // From images, three steps up pass wares and tarvo and reach the root, so that path ends
    // outside. tarvo-other only shares the first letters of the folder's name, and
    // not-yet/made.jpg shows that a path need not exist to count.
    const std::vector<std::pair<QString, bool>> cases{
        {Address::waresImage() + "/a-0.jpg", true},
        {Address::pickedFileCache() + "/1 shop_logo.png", true},
        {Address::appDirectory() + "/not-yet/made.jpg", true},
        {Address::appDirectory(), false},                       // the folder itself
        {root.path() + "/elsewhere/file", false},
        {Address::waresImage() + "/../../../elsewhere/file", false},
        {Address::appDirectory() + "/link/file", false},
        {root.path() + "/tarvo-other/file", false},
        {"", false},
    };
    for (const auto& [path, inside] : cases) EXPECT_EQ(AppPaths::isInsideOwnFolders(path), inside) << path.toStdString();
}

// Preferences belong to the data folder: a second data folder starts as a new installation.
TEST(Address, PreferencesLiveUnderTheDataFolder) {
    QTemporaryDir first, second;
    // One object serves both data folders, so it has to find the current one at each read and
    // write.
    const app::TutorialPreference preference;
    AppPaths::setDocumentsRoot(first.path());
    preference.write(true);
    EXPECT_TRUE(QFile::exists(first.path() + "/tarvo/preferences.ini"));
    EXPECT_EQ(preference.read(), true);
    AppPaths::setDocumentsRoot(second.path());
    EXPECT_EQ(preference.read(), std::nullopt);
    preference.write(false);
    AppPaths::setDocumentsRoot(first.path());
    // The false written under the second folder has not reached the first.
    EXPECT_EQ(preference.read(), true);
}
