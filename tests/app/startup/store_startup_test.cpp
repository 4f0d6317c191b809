/*
 * Opens the real store in a temporary folder and compares the box files it leaves there with the
 * expected names. A forked child then plays a second copy of the application, and its exit status
 * carries the verdict back to the parent.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>

#include "app/startup/store_failure.h"
#include "app/startup/store_startup.h"
#include "dorv/dorv_error.h"
#include "dorv/dorv_impl.h"

TEST(StoreStartup, OpensTheElevenBoxesAndASecondCopyIsTurnedAway) {
    QTemporaryDir dir;
    app::openStore(dir.path());
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString()))
        if (entry.path().extension() == ".dorv") files.push_back(entry.path().stem().string());
    // A directory is listed in no fixed order.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"bill_db", "bug_db", "credit_db", "customer_db", "expense_db",
                                               "note_db", "notice_db", "print_settings", "shop_db", "user_db",
                                               "ware_db"}));
    // Box names ignore case: the file is note_db.
    EXPECT_TRUE(dorv::Dorv().isBoxOpen("Note_db"));

    // A second running copy of the application: the store refuses it and says why.
    const pid_t child = fork();
    if (child == 0) {
        dorv::DorvImpl other;
        try {
            other.openBox<dorv::Value>("shop_db", dir.path().toStdString());
        } catch (const dorv::DorvError& e) {
            const auto failure = app::classifyStoreFailure(e, dir.path());
            // Exit status 0 means refused as in use, 2 refused for another cause, and 1 that the
            // box opened. _exit skips the destructors, so the child doesn't delete the folder its
            // parent still uses.
            _exit(failure.cause == app::StoreFailureCause::inUse ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
