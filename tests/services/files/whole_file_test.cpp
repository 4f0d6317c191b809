#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>

#include "services/files/own_folder.h"
#include "services/files/whole_file.h"
#include "support/failing_disk.h"
#include "support/file_mode.h"

namespace {

using services::FileNotSaved;

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}


class WholeFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString target = dir.filePath("target");
    QString source = dir.filePath("source");
    void SetUp() override {
        put(target, "what was there");
        put(source, QByteArray(100'000, 's'));
    }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

// Every way a file is written, on a disk that takes no more: the failure is
// told with its cause, the file that was there keeps every byte, and no new
// file is left beside it. A few bytes, kept in the file's buffer until the
// commit, are the case QSaveFile::commit() alone reports as saved.
TEST_F(WholeFileTest, AFailedWriteIsToldAndTheFileThatWasThereStays) {
    struct Case {
        const char* name;
        rlim_t room;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"a few bytes", 0, [&] { services::writeWholeFile(target, "new"); }},
        {"a few bytes past the room", 2, [&] { services::writeWholeFile(target, "new"); }},
        {"many bytes", 1000, [&] { services::writeWholeFile(target, QByteArray(1 << 20, 'n')); }},
        {"a writer that never looks", 0,
         [&] { services::writeWholeFile(target, [](QIODevice& file) { file.write("new"); }); }},
        {"a writer that gives up on a failed write", 1000,
         [&] {
             services::writeWholeFile(target, [](QIODevice& file) {
                 if (file.write(QByteArray(1 << 20, 'n')) < 0) throw std::runtime_error("the writer's own words");
             });
         }},
        {"a writer that seeks back, as a ZIP does", 0,
         [&] {
             services::writeWholeFile(target, [](QIODevice& file) {
                 file.write("head");
                 if (!file.seek(0)) throw std::runtime_error("the writer's own words");
                 file.write("H");
             });
         }},
        {"a copy", 0, [&] { services::copyWholeFile(source, target); }},
        {"chunks, then a commit", 5,
         [&] {
             services::WholeFile file(target);
             file.device().write("new ");
             file.device().write("bytes");
             file.commit();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code cause;
        {
            const FailingDisk disk(c.room);
            try {
                c.write();
            } catch (const FileNotSaved& e) {
                cause = e.code();
            }
        }
        EXPECT_EQ(cause, std::errc::file_too_large);
        EXPECT_EQ(contentOf(target), "what was there");
        EXPECT_EQ(entries(), QStringList({"source", "target"}));
    }
}

// What a writer throws when the disk is sound is its own failure; the file
// that was there stays, as it does when no commit comes.
TEST_F(WholeFileTest, AWriterThatFailsOrNoCommitLeavesTheFileAsItWas) {
    EXPECT_THROW(services::writeWholeFile(target,
                                          [](QIODevice& file) {
                                              file.write("half");
                                              throw std::logic_error("the writer's own failure");
                                          }),
                 std::logic_error);
    {
        services::WholeFile dropped(target);
        dropped.write("never put in place");
    }
    {
        services::WholeFile cancelled(target);
        cancelled.write("never put in place");
        cancelled.cancel();
        EXPECT_THROW(cancelled.commit(), FileNotSaved);
    }
    EXPECT_EQ(contentOf(target), "what was there");
    EXPECT_EQ(entries(), QStringList({"source", "target"}));

    const QString nowhere = dir.filePath("missing/file");
    try {
        services::WholeFile file(nowhere);
        FAIL() << "opened in a missing folder";
    } catch (const FileNotSaved& e) {
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(nowhere));
    }
}

// A file written is the owner's alone, even where the file it replaced was
// open to all; a folder made is too, and a folder that was there keeps its
// mode.
TEST_F(WholeFileTest, FilesAndFoldersAreMadeForTheOwnerAlone) {
    ::chmod(QFile::encodeName(target).constData(), 0644);
    services::writeWholeFile(target, "new");
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_EQ(fileMode(target), 0600u);
    services::copyWholeFile(source, dir.filePath("copy"));
    EXPECT_EQ(fileMode(dir.filePath("copy")), 0600u);

    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString deep = dir.filePath("a/b/c");
    ASSERT_TRUE(services::makeOwnFolder(deep));
    for (const QString& made : {dir.filePath("a"), dir.filePath("a/b"), deep}) EXPECT_EQ(fileMode(made), 0700u) << made.toStdString();
    EXPECT_EQ(fileMode(dir.path()), 0755u);
    EXPECT_TRUE(services::makeOwnFolder(deep));
    EXPECT_FALSE(services::makeOwnFolder(dir.filePath("source/below")));
}

}  // namespace
