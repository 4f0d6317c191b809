/*
 * Checks that a path from outside is opened when it leads to a regular file and refused with
 * NotRegularFile when it leads to a pipe, a folder or a device. Stranger plants such a thing at a
 * path, refusedAs runs a call and turns the exception into its kind, and kindOf tells which kind
 * the shape must give. The first test tries the two basic functions; the second sends the same
 * shapes through the readers of backups and ware lists.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "backup_fixture.h"
#include "services/backup/backup_document_rows.h"
#include "services/backup/backup_error.h"
#include "services/backup/backup_restore.h"
#include "services/regular_file.h"
#include "support/pipe_file.h"

using services::NotRegularFile;

namespace {

using Kind = NotRegularFile::Kind;

// What `open` threw of a path that is no regular file: its kind; none when
// it threw nothing of the sort.
std::optional<Kind> refusedAs(const std::function<void()>& open) {
    try {
        open();
    } catch (const NotRegularFile& refused) {
        return refused.kind();
    } catch (...) {
    }
    // Reached when nothing was thrown and also when something else was; either way the caller's
    // comparison with a Kind fails.
    return std::nullopt;
}

// Something that is no regular file, at `path`: a pipe, a folder, a link to
// a device, or a link to a pipe.
class Stranger {
public:
    enum class Shape { pipe, folder, deviceLink, pipeLink };

    // Whatever the shape, something ends up at path itself. For pipeLink the pipe stands beside
    // it, at path plus ".pipe", and the link at path leads there.
    Stranger(Shape shape, const QString& path) {
        switch (shape) {
        case Shape::pipe: pipe_.emplace(path); break;
        case Shape::folder: QDir().mkpath(path); break;
        case Shape::deviceLink: QFile::link(QStringLiteral("/dev/null"), path); break;
        case Shape::pipeLink:
            pipe_.emplace(path + QStringLiteral(".pipe"));
            QFile::link(pipe_->path(), path);
            break;
        }
    }

    // A link is judged by what it leads to: deviceLink gives device, and pipeLink falls to the
    // last branch with pipe.
    static Kind kindOf(Shape shape) {
        return shape == Shape::folder ? Kind::folder : shape == Shape::deviceLink ? Kind::device : Kind::pipe;
    }

private:
    // Set for pipe and pipeLink alone. It holds the pipe, so a Stranger has to live as long as its
    // path is in use.
    std::optional<PipeFile> pipe_;
};

using Shape = Stranger::Shape;
// The loops below run over this list, so a new Shape has to be added here to be tried.
constexpr Shape kShapes[] = {Shape::pipe, Shape::folder, Shape::deviceLink, Shape::pipeLink};

}  // namespace

TEST(OutsideFiles, OnlyARegularFileOrALinkToOneIsOpened) {
    QTemporaryDir dir;
    const QString regular = dir.filePath(QStringLiteral("shop.tbrm"));
    backup_fixture::writeText(regular, "bytes");
    QFile::link(regular, dir.filePath(QStringLiteral("link.tbrm")));
    // Through the link, the size and contents must be those of the target, the five bytes written
    // above.
    for (const QString& name : {QStringLiteral("shop.tbrm"), QStringLiteral("link.tbrm")}) {
        const QString path = dir.filePath(name);
        EXPECT_NO_THROW(services::checkRegularFile(path));
        QFile file;
        ASSERT_TRUE(services::openRegularFile(file, path)) << name.toStdString();
        EXPECT_EQ(file.size(), 5);
        EXPECT_EQ(file.readAll(), "bytes");
    }

    const QString missing = dir.filePath(QStringLiteral("gone.tbrm"));
    // A missing file is not a NotRegularFile: the check lets it pass, and openRegularFile returns
    // false with the reason in why, where a stranger makes it throw.
    EXPECT_NO_THROW(services::checkRegularFile(missing)) << "opening it tells";
    QFile none;
    QString why;
    EXPECT_FALSE(services::openRegularFile(none, missing, &why));
    EXPECT_FALSE(why.isEmpty());

    for (const Shape shape : kShapes) {
        SCOPED_TRACE(int(shape));
        const QString path = dir.filePath(QStringLiteral("stranger-%1.tbrm").arg(int(shape)));
        const Stranger stranger(shape, path);
        EXPECT_EQ(refusedAs([&] { services::checkRegularFile(path); }), Stranger::kindOf(shape));
        QFile file;
        EXPECT_EQ(refusedAs([&] { services::openRegularFile(file, path); }), Stranger::kindOf(shape));
        // A caller that catches the refusal is left with a closed QFile.
        EXPECT_FALSE(file.isOpen());
    }
}

// A pipe would hold a reader until something wrote to it: every reader of a
// file from outside refuses it, and any other stranger, at once.
TEST(OutsideFiles, EveryReaderOfABackupOrAWareListRefusesWhatIsNoFile) {
    QTemporaryDir dir;
    // One way in for a path from outside. The stranger is given the name in file, whose suffix
    // fits the reader; folder is where a reader may unpack, and the two that read rows or chosen
    // records ignore it.
    struct Reader {
        const char* name;
        QString file;
        std::function<void(const QString& path, const QString& folder)> read;
    };
    const Reader readers[] = {
        {"a full restore of a ZIP backup", QStringLiteral("shop.tbrm"),
         [](const QString& path, const QString& folder) {
             services::prepareRestore(path, folder, services::ExtractScope::everything);
         }},
        {"a plain document", QStringLiteral("shop.brm"),
         [](const QString& path, const QString& folder) {
             services::prepareRestore(path, folder, services::ExtractScope::document);
         }},
        {"the rows of a plain document, to choose from", QStringLiteral("shop.json"),
         [](const QString& path, const QString&) { services::readDocumentRows(path); }},
        {"the chosen records of a plain document", QStringLiteral("shop.json"),
         [](const QString& path, const QString&) { services::readChosenRecords(path, {}, {}); }},
        {"a ware list", QStringLiteral("list.vxbrm"),
         [](const QString& path, const QString& folder) {
             services::extractBackup(path, folder, services::ExtractScope::everything, {},
                                     services::ArchiveLayout::wareList);
         }},
    };
    for (const Reader& reader : readers) {
        for (const Shape shape : kShapes) {
            SCOPED_TRACE(std::string(reader.name) + ", shape " + std::to_string(int(shape)));
            // A fresh folder for each pair of reader and shape, since file names recur. Declared
            // before the stranger, it is destroyed after it.
            QTemporaryDir at;
            const QString path = at.filePath(reader.file);
            const Stranger stranger(shape, path);
            const QString folder = at.filePath(QStringLiteral("unpacked"));
            QDir().mkpath(folder);
            EXPECT_EQ(refusedAs([&] { reader.read(path, folder); }), Stranger::kindOf(shape));
            // The refusal has to come before any unpacking: not even a hidden file may be left.
            EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        }
    }
}
