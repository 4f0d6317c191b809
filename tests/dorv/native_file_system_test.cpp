/*
 * Checks the native file system layer against real files on disk, and at the end runs a
 * fault-injecting wrapper over the same layer. A fixture gives each test its own temporary folder,
 * reached by a path with non-ASCII names, so every call also proves that UTF-8 paths get through.
 * Files are written and read back through the layer itself, while permissions, links and pipes are
 * set up or inspected with direct system calls. Failures are caught as values, so that operation,
 * path and message can be compared. Lock tests fork a child, whose exit status carries the outcome
 * back.
 */
#include "dorv/file_system.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "fault_file_system.h"

using dorv::FileError;
using dorv::FileSystem;
using dorv::OpenMode;

namespace {

// Gives back a copy of the FileError that the call threw, or nothing when it returned normally. An
// exception of another type passes through and fails the test, so a result also proves the type.
template <class Call>
std::optional<FileError> errorOf(Call call) {
    try {
        call();
    } catch (const FileError& error) {
        return error;
    }
    return std::nullopt;
}

// A fresh folder with a Persian name (and a zero-width non-joiner, as Persian
// writing uses) under the system's temporary folder.
class NativeFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dorv-fs-XXXXXX").string();
        // mkdtemp replaces the X's in place, which is why it gets the string's own buffer and why
        // base_ is copied only afterwards. A fatal failure here leaves SetUp early, and the test
        // body is then not run.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        dir_ = base_ + "/داده\u200cها/فروشگاه";
        fs_.createDirs(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(base_); }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    void writeText(const std::string& file, const std::string& text) {
        auto handle = fs_.open(file, OpenMode::WriteTruncate);
        write(*handle, text);
        handle->close();
    }
    static void write(dorv::RandomAccessFile& handle, const std::string& text) {
        handle.writeAll(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    std::string readText(const std::string& file) {
        auto handle = fs_.open(file, OpenMode::Read);
        std::string text(static_cast<std::size_t>(handle->length()), '\0');
        // Cut to the count that read reported: a short read gives a shorter text instead of one
        // padded with zero bytes, and the comparison in the test then fails.
        text.resize(handle->read(reinterpret_cast<uint8_t*>(text.data()), text.size()));
        handle->close();
        return text;
    }

    FileSystem& fs_ = FileSystem::native();
    std::string base_;
    std::string dir_;
};

TEST_F(NativeFileSystemTest, PersianNamedFileRoundTrip) {
    EXPECT_TRUE(fs_.dirExists(base_ + "/داده\u200cها"));
    EXPECT_TRUE(fs_.dirExists(dir_));
    const std::string box = path("کالا.dorv");

    writeText(box, "hello world");
    EXPECT_EQ(fs_.entryKind(box), dorv::EntryKind::RegularFile);
    EXPECT_FALSE(fs_.dirExists(box));
    EXPECT_EQ(fs_.entryKind(dir_), dorv::EntryKind::Other);
    EXPECT_EQ(readText(box), "hello world");

    // The file holds 11 bytes, so reads of 5 and then up to 32 give 5 and 6, and the next gives 0:
    // the end of the file is a count of zero, not an error.
    auto reader = fs_.open(box, OpenMode::Read);
    uint8_t buffer[32];
    EXPECT_EQ(reader->read(buffer, 5), 5u);
    EXPECT_EQ(std::string(buffer, buffer + 5), "hello");
    EXPECT_EQ(reader->read(buffer, sizeof buffer), 6u) << "a read stops at the end";
    EXPECT_EQ(reader->read(buffer, sizeof buffer), 0u);
    reader->close();
    // Closing a second time must do nothing and must not throw.
    reader->close();

    // Append mode only sets where the handle starts, here at 11; later writes follow setPosition.
    // "hello world!" becomes "Jello world!" and truncating to 5 leaves "Jello". With the system's
    // own append flag the J would land at the end instead.
    auto writer = fs_.open(box, OpenMode::WriteAppend);
    EXPECT_EQ(writer->position(), 11);
    write(*writer, "!");
    writer->setPosition(0);
    write(*writer, "J");
    writer->truncate(5);
    EXPECT_EQ(writer->length(), 5);
    EXPECT_EQ(writer->position(), 1) << "truncating leaves the position alone";
    writer->flushToDisk();
    writer->close();
    EXPECT_EQ(readText(box), "Jello");

    fs_.removeFile(box);
    EXPECT_FALSE(fs_.fileExists(box));
}

TEST_F(NativeFileSystemTest, OpenModesOnExistingAndMissingFiles) {
    // What a handle must report straight after opening: position and length, depending on the mode
    // and on whether the file already held "abc".
    struct Case {
        OpenMode mode;
        bool existing;
        int64_t position;
        int64_t length;
    };
    const Case cases[] = {
        {OpenMode::Read, true, 0, 3},
        {OpenMode::WriteAppend, true, 3, 3},
        {OpenMode::WriteAppend, false, 0, 0},
        {OpenMode::WriteTruncate, true, 0, 0},
        {OpenMode::WriteTruncate, false, 0, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each row gets its own file name, so a row for a missing file really starts without one.
        // n has already moved on when the messages print, so the first row is reported as case 1.
        const std::string file = path("فایل" + std::to_string(n++));
        if (c.existing) writeText(file, "abc");
        auto handle = fs_.open(file, c.mode);
        EXPECT_EQ(handle->position(), c.position) << "case " << n;
        EXPECT_EQ(handle->length(), c.length) << "case " << n;
    }
}

// The boxes hold the operators' password hashes: every file the store
// makes, lock files too, is its owner's alone.
TEST_F(NativeFileSystemTest, FilesItMakesAreTheOwnersAlone) {
    const auto mode = [](const std::string& file) {
        struct stat info {};
        ::stat(file.c_str(), &info);
        // The mask keeps the set-id and sticky bits besides the permissions, so a stray special
        // bit fails too. If stat fails, info stays zeroed and the mode cannot equal 0600.
        return info.st_mode & 07777;
    };
    fs_.open(path("appended.dorv"), OpenMode::WriteAppend)->close();
    fs_.open(path("written.dorvc"), OpenMode::WriteTruncate)->close();
    fs_.createEmptyFile(path("empty.dorv"));
    // Held in a variable until the loop is done, because letting go of the lock removes its file
    // and there would be no mode left to read.
    const auto lock = fs_.tryLockExclusive(path("box.lock"));
    ASSERT_NE(lock, nullptr);
    for (const char* name : {"appended.dorv", "written.dorvc", "empty.dorv", "box.lock"})
        EXPECT_EQ(mode(path(name)), 0600u) << name;
}

TEST_F(NativeFileSystemTest, RenameReplacesAnExistingFile) {
    const std::string box = path("کالا.dorv");
    const std::string compacted = path("کالا.dorvc");
    writeText(box, "old frames");
    writeText(compacted, "new");

    fs_.renameOver(compacted, box);
    fs_.syncDir(dir_);

    EXPECT_FALSE(fs_.fileExists(compacted));
    EXPECT_EQ(readText(box), "new");
}

TEST_F(NativeFileSystemTest, CreateEmptyFileEmptiesAnExistingOne) {
    const std::string box = path("کالا.dorv");
    writeText(box, "frames");
    fs_.createEmptyFile(box);
    EXPECT_TRUE(readText(box).empty());
}

TEST_F(NativeFileSystemTest, ReadAllGivesEveryByteAndNothingMore) {
    // Sizes around a page and past what one read may return; bytes that are
    // never 0, so that a buffer left unfilled cannot pass for the file.
    for (const std::size_t size : {std::size_t{1}, std::size_t{4095}, std::size_t{4097}, std::size_t{3} << 20}) {
        std::string text(size, '\0');
        // Values run from 1 to 251. As 251 does not divide 4096, data shifted by a page or
        // repeated from an earlier one does not match either.
        for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(1 + i % 251);
        const std::string file = path("تصویر" + std::to_string(size));
        writeText(file, text);
        EXPECT_TRUE(readText(file) == text) << size << " bytes";
    }
}

TEST_F(NativeFileSystemTest, ErrorsNameTheOperationAndThePath) {
    const std::string missing = path("گمشده.dorv");
    const std::string existing = path("کالا.dorv");
    writeText(existing, "abc");
    struct Case {
        std::string operation;
        std::string path;
        std::function<void()> call;
    };
    // The calls capture the paths by reference and run later, in the loop. Each expected path is
    // the one handed to the layer; for renameOver it is the source. In the writeAll case opening
    // succeeds, and the write through a read-only handle is what must fail.
    const std::vector<Case> cases{
        {"open", missing, [&] { fs_.open(missing, OpenMode::Read); }},
        {"open", missing + "/x", [&] { fs_.open(missing + "/x", OpenMode::WriteTruncate); }},
        {"removeFile", missing, [&] { fs_.removeFile(missing); }},
        {"renameOver", missing, [&] { fs_.renameOver(missing, existing); }},
        {"createDirs", existing + "/زیر", [&] { fs_.createDirs(existing + "/زیر"); }},
        {"syncDir", missing, [&] { fs_.syncDir(missing); }},
        {"tryLockExclusive", missing + "/a.lock", [&] { fs_.tryLockExclusive(missing + "/a.lock"); }},
        {"writeAll", existing, [&] {
             auto reader = fs_.open(existing, OpenMode::Read);
             write(*reader, "x");
         }},
    };
    for (const Case& c : cases) {
        const auto error = errorOf(c.call);
        ASSERT_TRUE(error.has_value()) << c.operation << " did not fail";
        EXPECT_EQ(error->operation(), c.operation);
        EXPECT_EQ(error->path(), c.path);
        const std::string message = error->what();
        EXPECT_NE(message.find(c.path), std::string::npos) << message;
        // The message must be over five characters longer than operation and path together, so
        // that separators alone do not pass for a reason. With "open" and a 40-byte path it needs
        // at least 50.
        EXPECT_GT(message.size(), c.operation.size() + c.path.size() + 5) << "no reason given: " << message;
    }
    EXPECT_EQ(readText(existing), "abc");
}

// The values travel as a process exit status, so they must stay within 0 to 255.
enum class ChildLock { Locked = 0, Refused = 1, Threw = 2 };

// Tries the lock from another process, which exits still holding it if it got it.
ChildLock lockInChild(const std::string& lockPath) {
    const pid_t pid = fork();
    if (pid == 0) {
        try {
            auto lock = FileSystem::native().tryLockExclusive(lockPath);
            // _exit runs no destructors, so the lock is never released by code: the system drops
            // it when the process ends, and the lock file may stay behind.
            _exit(static_cast<int>(lock ? ChildLock::Locked : ChildLock::Refused));
        } catch (...) {
            // Without this catch an exception would unwind into the test runner's copy in the
            // child, which would then carry on with the tests.
            _exit(static_cast<int>(ChildLock::Threw));
        }
    }
    int status = 0;
    // Waiting until the child has ended also means that a lock it got is gone before the caller
    // goes on.
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    return static_cast<ChildLock>(WEXITSTATUS(status));
}

using FileLockTest = NativeFileSystemTest;

TEST_F(FileLockTest, AnotherProcessIsRefusedUntilRelease) {
    const std::string lockPath = path("کالا.lock");
    auto held = fs_.tryLockExclusive(lockPath);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(lockInChild(lockPath), ChildLock::Refused);
    held->release();
    EXPECT_EQ(lockInChild(lockPath), ChildLock::Locked);
}

// POSIX record locks belong to the whole process: alone they would grant the second request, and
// closing any descriptor of the file would drop the first. Hence the check here and then again
// from a child.
TEST_F(FileLockTest, AnotherHandleInThisProcessIsRefused) {
    const std::string lockPath = path("کالا.lock");
    auto held = fs_.tryLockExclusive(lockPath);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(fs_.tryLockExclusive(lockPath), nullptr);
    // The refused attempt must not have taken the lock away from the holder.
    EXPECT_EQ(lockInChild(lockPath), ChildLock::Refused);
}

TEST_F(FileLockTest, StaleLockFileWithoutHolderCanBeLocked) {
    const std::string lockPath = path("کالا.lock");
    fs_.createEmptyFile(lockPath);
    EXPECT_NE(fs_.tryLockExclusive(lockPath), nullptr);
}

TEST_F(FileLockTest, OnlyTheHolderRemovesTheLockFile) {
    const std::string lockPath = path("کالا.lock");
    auto held = fs_.tryLockExclusive(lockPath);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(fs_.tryLockExclusive(lockPath), nullptr);
    EXPECT_TRUE(fs_.fileExists(lockPath)) << "a refused attempt leaves the holder's file";

    held->release();
    EXPECT_FALSE(fs_.fileExists(lockPath));
    // A second release must be harmless, with the file already gone.
    held->release();

    { auto scoped = fs_.tryLockExclusive(lockPath); }
    EXPECT_FALSE(fs_.fileExists(lockPath)) << "destroying a held lock lets go of it";
    EXPECT_NE(fs_.tryLockExclusive(lockPath), nullptr);
}

using FaultFileSystemTest = NativeFileSystemTest;

TEST_F(FaultFileSystemTest, TornWriteLeavesAPrefixThenWritesResume) {
    dorv::test::FaultFileSystem faulty(fs_);
    const std::string box = path("کالا.dorv");
    auto writer = faulty.open(box, OpenMode::WriteTruncate);
    write(*writer, "abc");

    // The count starts at this call: "de" is the first write and passes, "fghij" is the second and
    // fails after 2 bytes, leaving "abcdefg". The fault strikes once, so "X" goes through and
    // lands right after the torn part.
    faulty.failOn("writeAll", 2, 2);
    write(*writer, "de");
    const auto error = errorOf([&] { write(*writer, "fghij"); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->operation(), "writeAll");
    EXPECT_EQ(error->path(), box);
    EXPECT_EQ(readText(box), "abcdefg");

    write(*writer, "X");
    writer->close();
    EXPECT_EQ(readText(box), "abcdefgX");
    // The counter covers the wrapper's whole life, the write before the fault was set and the
    // failed one included.
    EXPECT_EQ(faulty.calls("writeAll"), 4);
}

}  // namespace

#ifndef _WIN32
// The layer itself opens no link and nothing but a regular file, whatever
// the caller checked before: a link swapped in later is refused all the same.
TEST_F(NativeFileSystemTest, OpensOnlyRegularFilesAndNeverFollowsALink) {
    const std::string target = path("target.dorv");
    writeText(target, "keep");
    const std::string link = path("link.dorv");
    // The target is an ordinary file that would open by its own name, so only the link itself can
    // be the cause of a refusal.
    std::filesystem::create_symlink(target, link);
    const std::string pipe = path("pipe.dorv");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    EXPECT_EQ(fs_.entryKind(link), dorv::EntryKind::Other);
    EXPECT_EQ(fs_.entryKind(pipe), dorv::EntryKind::Other);
    EXPECT_EQ(fs_.entryKind(path("missing")), dorv::EntryKind::Missing);
    for (const auto mode : {OpenMode::Read, OpenMode::WriteAppend, OpenMode::WriteTruncate}) {
        EXPECT_THROW(fs_.open(link, mode), FileError);
        EXPECT_THROW(fs_.open(pipe, mode), FileError);  // and does not hang waiting for a writer
    }
    EXPECT_THROW(fs_.tryLockExclusive(link), FileError);
    // Had WriteTruncate followed the link, the target would now be empty.
    EXPECT_EQ(readText(target), "keep");
}
#endif
