// A box is held by one process at a time; these tests need a real second
// process, which only fork gives without a helper program.
#ifndef _WIN32

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "store_fixture.h"

using namespace dorv;
using namespace dorv::test;

namespace {

// Runs `body` in a child process and gives back the text it produced (or
// the text of what it threw). The child leaves through _exit, so nothing of
// this process's test state runs twice.
std::string inChildProcess(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        ::close(channel[0]);
        std::string text;
        try {
            text = body();
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
            text = "unknown failure";
        }
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(channel[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return text;
}

// What a second instance of the application does at start-up.
std::function<std::string()> openAndCount(const std::string& dir) {
    return [dir] {
        DorvImpl root;
        root.init(std::make_shared<ManualExecutor>(), &FileSystem::native());
        return "opened with " + std::to_string(root.openBox<Value>("items", dir).length()) + " entries";
    };
}

ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class LockingTest : public StoreTest {
protected:
    Box<Value> openPlain() { return root_->openBox<Value>("items", dir_); }
    std::string lockFile() const { return dir_ + "/items.lock"; }
    std::string compactionFile() const { return dir_ + "/items.dorvc"; }
};

}  // namespace

TEST_F(LockingTest, SecondProcessCannotOpenAHeldBoxAndTouchesNothing) {
    auto box = openPlain();
    box.put("a", 1);
    box.put("b", 2);
    // As if the holder were in the middle of a compaction: the other process
    // must not take this for a leftover and delete it.
    writeBytes(compactionFile(), {1, 2, 3});
    const auto boxBytes = fileBytes(boxFile());
    const ino_t lockInode = inodeOf(lockFile());

    EXPECT_EQ(inChildProcess(openAndCount(dir_)),
              "DorvError: The box file \"" + boxFile() +
                  "\" is in use by another process. Close the other program and try again.");

    EXPECT_EQ(fileBytes(boxFile()), boxBytes);
    EXPECT_EQ(inodeOf(lockFile()), lockInode);
    EXPECT_EQ(fileBytes(compactionFile()), (std::vector<uint8_t>{1, 2, 3}));
    box.put("c", 3);
    EXPECT_EQ(box.impl().backend().writeOffset(), static_cast<int64_t>(fileBytes(boxFile()).size()));
}

TEST_F(LockingTest, LockFileWithoutAHolderOpensNormally) {
    writeBytes(lockFile(), {});
    EXPECT_EQ(openPlain().length(), 0u);
    reopenRoot();

    // A holder that died without letting go leaves its lock file behind.
    EXPECT_EQ(inChildProcess([dir = dir_] {
                  DorvImpl root;
                  root.init(std::make_shared<ManualExecutor>(), &FileSystem::native());
                  root.openBox<Value>("items", dir).put("left by the child", 1);
                  ::_exit(0);
                  return std::string();
              }),
              "");
    ASSERT_TRUE(std::filesystem::exists(lockFile()));
    EXPECT_EQ(openPlain().get("left by the child"), Value(1));
}

TEST_F(LockingTest, ClosedBoxCanBeOpenedByAnotherProcess) {
    auto box = openPlain();
    box.put("a", 1);
    box.impl().close();
    EXPECT_FALSE(std::filesystem::exists(lockFile()));
    EXPECT_EQ(inChildProcess(openAndCount(dir_)), "opened with 1 entries");
}

#endif  // _WIN32
