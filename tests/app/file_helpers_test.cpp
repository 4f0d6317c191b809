/*
 * Exercises the helpers that copy, pick and delete picture files, and the check on which links may
 * be opened. The file tests work in folders reached through RecorderTest and look at two outcomes:
 * what is left on disk and what was recorded in entries(). A failed copy in saveImage and a
 * refused deletion are recorded, while a failed pick only yields no value. PickFile prepares a
 * source picture and passes the user's choice in as a function, so a test can also choose a
 * missing file or cancel.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>

#include "app/files/file_helpers.h"
#include "app/files/pickers.h"
#include "recorder_fixture.h"
#include "services/regular_file.h"
#include "support/failing_disk.h"
#include "support/file_mode.h"
#include "support/pipe_file.h"

using app::Address;

namespace {

// Creates missing parent folders and replaces an existing file; the content is flushed when file
// is destroyed on return. A failed ASSERT leaves only this helper, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Yields an empty array for an unreadable file as well as for an empty one, so it is compared with
// content that is not empty.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are left out because QDir::Hidden is not asked for, and a folder that does not
// exist gives an empty list.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

}  // namespace

using SaveImage = RecorderTest;

TEST_F(SaveImage, TakesTheFirstFreeNumberAndAlwaysEndsInJpg) {
    const QString picture = path("outside/photo.png");
    writeFile(picture, "\x89PNG picture");
    const QString folder = Address::waresImage();

    EXPECT_EQ(app::saveImage(picture, "w1", folder), folder + "/w1-0.jpg");
    EXPECT_EQ(app::saveImage(picture, "w1", folder), folder + "/w1-1.jpg");
    EXPECT_EQ(app::saveImage(picture, "w1", folder), folder + "/w1-2.jpg");
    // With 0, 1 and 2 taken, freeing 0 makes it the next number again, so a name can return with
    // another picture behind it. w2 has its own count and starts at 0.
    QFile::remove(folder + "/w1-0.jpg");
    EXPECT_EQ(app::saveImage(picture, "w1", folder), folder + "/w1-0.jpg");
    EXPECT_EQ(app::saveImage(picture, "w2", folder), folder + "/w2-0.jpg");
    // An id that holds a separator still names a file in the folder.
    EXPECT_EQ(app::saveImage(picture, "../x", folder), folder + "/.._x-0.jpg");

    // Only the name turns into jpg: the bytes are still those of the PNG source.
    EXPECT_EQ(contentOf(folder + "/w1-2.jpg"), "\x89PNG picture");
    EXPECT_EQ(fileMode(folder + "/w1-2.jpg"), 0600u) << "the owner's alone, whatever the picture allowed";
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_TRUE(entries().empty());
}

TEST_F(SaveImage, WithoutASourceYieldsNoneAndAFailedCopyIsRecorded) {
    EXPECT_EQ(app::saveImage(std::nullopt, "w1", Address::waresImage()), std::nullopt);
    EXPECT_TRUE(entries().empty());

    // A missing source counts as a failed copy and leaves one entry, unlike the absent path above,
    // which is silent.
    EXPECT_EQ(app::saveImage(path("gone.png"), "w1", Address::waresImage()), std::nullopt);
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_EQ(entries()[0]->errorText, "خطا در کپی کردن تصویر در مسیر جدید");
    EXPECT_EQ(entries()[0]->directory, std::nullopt);
    EXPECT_TRUE(filesIn(Address::waresImage()).isEmpty());
}

using DeleteHelpers = RecorderTest;

TEST_F(DeleteHelpers, DeleteImageFileRemovesOnlyFilesOfTheApplicationsFolders) {
    const QString own = Address::waresImage() + "/w1-0.jpg";
    const QString outside = path("outside/keep.jpg");
    writeFile(own, "x");
    writeFile(outside, "x");
    // The links make paths whose text and real place disagree: link-out.jpg is inside by name and
    // outside in fact, link-in.jpg the reverse. Both must be refused, so neither the text nor the
    // target alone can decide.
    QFile::link(outside, Address::waresImage() + "/link-out.jpg");
    QFile::link(own, path("outside/link-in.jpg"));
    QFile::link(path("outside"), Address::waresImage() + "/linked-folder");

    struct Case {
        std::optional<QString> path;
        bool deleted;
        bool recorded;
    };
    // The order matters: link-in.jpg is tried while own still exists, own is deleted in the row
    // before the last, and the last row finds it gone. A missing file or a folder returns false
    // without an entry; a refused path adds one.
    const std::vector<Case> cases{
        {std::nullopt, false, false},
        {Address::waresImage() + "/never-was.jpg", false, false},
        {outside, false, true},
        {Address::waresImage() + "/../../../../outside/keep.jpg", false, true},
        {Address::waresImage() + "/link-out.jpg", false, true},          // a link leading out
        {path("outside/link-in.jpg"), false, true},                      // a link from outside leading in
        {Address::waresImage() + "/linked-folder/keep.jpg", false, true},  // through a linked folder
        {Address::waresImage(), false, false},                           // a folder is no file
        {own, true, false},
        {own, false, false},                                             // already gone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.value_or("none").toStdString());
        // Entries pile up over the loop, so each case is judged by the growth since this point.
        const auto before = entries().size();
        EXPECT_EQ(app::deleteImageFile(c.path), c.deleted);
        EXPECT_EQ(entries().size() - before, c.recorded ? 1u : 0u);
        EXPECT_TRUE(QFile::exists(outside));
    }
    EXPECT_FALSE(QFile::exists(own));
    EXPECT_EQ(entries().front()->errorText, "خطا در حذف تصویر از حافظه");
}

TEST_F(DeleteHelpers, DeleteDirectoryRemovesEverythingBelowButNothingOutside) {
    const QString folder = Address::waresImage();
    writeFile(folder + "/w1-0.jpg", "x");
    writeFile(folder + "/nested/deeper/.hidden", "x");
    const QString outside = path("outside/keep.jpg");
    writeFile(outside, "x");
    // A link inside the folder: the link goes, what it leads to stays.
    QFile::link(path("outside"), folder + "/nested/link");

    EXPECT_TRUE(app::deleteDirectory(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFile::exists(outside));
    // The second call finds no folder: it returns false but records nothing.
    EXPECT_FALSE(app::deleteDirectory(folder));
    EXPECT_TRUE(entries().empty());

    QFile::link(path("outside"), Address::appDirectory() + "/linked");
    // The application's own root is refused just like the outside folder, the link leading out and
    // the path that climbs out with dots. Each refusal adds one entry, which makes the four
    // counted below.
    for (const QString& refused : {path("outside"), Address::appDirectory(), Address::appDirectory() + "/linked",
                                   Address::waresDirectory() + "/../../../outside"}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_FALSE(app::deleteDirectory(refused));
        EXPECT_TRUE(QFile::exists(outside));
    }
    EXPECT_TRUE(QFileInfo::exists(Address::appDirectory()));
    ASSERT_EQ(entries().size(), 4u);
    EXPECT_EQ(entries()[0]->errorText, "خطا در حذف دایرکتوری از حافظه");
}

class PickFile : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        picked_ = path("outside/logo.png");
        writeFile(picked_, "logo");
    }
    std::optional<QString> pick(const QString& baseName = "shop_logo.png") {
        return app::pickFile(baseName, [this] { return picked_; });
    }
    // An empty name gives the folder itself, which is how the tests list it.
    QString cache(const QString& name) const { return app::AppPaths::documentsRoot() + "/cache/images/" + name; }

    QString picked_;
};

TEST_F(PickFile, EachPickYieldsANewNameAndKeepsCopyZeroAndTheNewest) {
    // The first pick leaves two copies, 0 and 1, and returns 1. The next one writes 2 and drops 1,
    // so the returned path is new each time while copy 0 stays.
    EXPECT_EQ(pick(), cache("1 shop_logo.png"));
    EXPECT_EQ(filesIn(cache("")), (QStringList{"0 shop_logo.png", "1 shop_logo.png"}));

    EXPECT_EQ(pick(), cache("2 shop_logo.png"));
    EXPECT_EQ(filesIn(cache("")), (QStringList{"0 shop_logo.png", "2 shop_logo.png"}));

    EXPECT_EQ(pick("stamp.png"), cache("1 stamp.png"));
    EXPECT_EQ(filesIn(cache("")), (QStringList{"0 shop_logo.png", "0 stamp.png", "1 stamp.png", "2 shop_logo.png"}));
    EXPECT_EQ(contentOf(cache("2 shop_logo.png")), "logo");
    EXPECT_TRUE(QFile::exists(picked_));
}

TEST_F(PickFile, NeverStopsWorkingPastAThousandPicks) {
    // The next number follows the highest one present: 1000 gives 1001, although 1 is free.
    // saveImage differs, as it fills the first gap.
    writeFile(cache("0 shop_logo.png"), "old");
    writeFile(cache("1000 shop_logo.png"), "old");
    EXPECT_EQ(pick(), cache("1001 shop_logo.png"));
    EXPECT_EQ(pick(), cache("1002 shop_logo.png"));
    EXPECT_EQ(filesIn(cache("")), (QStringList{"0 shop_logo.png", "1002 shop_logo.png"}));
}

TEST_F(PickFile, CancelOrAFailedCopyChangesNothing) {
    EXPECT_EQ(app::pickFile("shop_logo.png", [] { return std::nullopt; }), std::nullopt);
    // Cancelling before the first pick must not even create the cache folder.
    EXPECT_FALSE(QFileInfo::exists(cache("")));

    pick();
    EXPECT_EQ(app::pickFile("shop_logo.png", [] { return std::nullopt; }), std::nullopt);
    EXPECT_EQ(app::pickFile("shop_logo.png", [this] { return path("gone.png"); }), std::nullopt);
    EXPECT_EQ(filesIn(cache("")), (QStringList{"0 shop_logo.png", "1 shop_logo.png"}));
    EXPECT_TRUE(entries().empty()) << "the picker only prints its failures";
}

// On a disk that takes no more, a pick yields nothing and the copies it
// would have replaced stay; a picture copied into a record's folder leaves
// no short file there.
TEST_F(PickFile, OnAFullDiskNothingShortIsTakenForAPickOrAPicture) {
    // This pick succeeds, so there is a copy 1 that the failing pick could lose.
    pick();
    const QString pictures = Address::waresImage();
    {
        // The failure lasts as long as this object, so the block has to enclose both calls; the
        // checks read the folders after it is gone.
        const FailingDisk disk;
        EXPECT_EQ(pick(), std::nullopt);
        EXPECT_EQ(app::saveImage(picked_, "w1", pictures), std::nullopt);
    }
    EXPECT_EQ(filesIn(cache("")), (QStringList{"0 shop_logo.png", "1 shop_logo.png"}));
    EXPECT_EQ(contentOf(cache("1 shop_logo.png")), "logo");
    // Hidden files are asked for too, so a leftover whose name starts with a dot would be noticed.
    EXPECT_TRUE(QDir(pictures).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The shop's pictures and the operators' are copied from where they were
// picked: a pipe would hold the copy until something wrote to it.
TEST_F(PickFile, APickThatIsNoFileIsRefusedAtOnceAndCopiesNothing) {
    const PipeFile pipe(path("outside/pipe.png"));
    // The lower copy throws, whereas saveImage below turns the same refusal into no value and one
    // entry.
    EXPECT_THROW(app::copyIntoPickedCache(pipe.path(), "shop_logo.png"), services::NotRegularFile);
    EXPECT_TRUE(filesIn(cache("")).isEmpty());
    EXPECT_EQ(app::saveImage(pipe.path(), "w1", Address::waresImage()), std::nullopt);
    EXPECT_TRUE(filesIn(Address::waresImage()).isEmpty());
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_EQ(entries()[0]->errorText, "خطا در کپی کردن تصویر در مسیر جدید");
}

TEST(UrlLauncher, OpensOnlyWebAndMailLinks) {
    // A scheme in capitals is accepted, but an accepted scheme with nothing after it is not. Text
    // without a scheme, such as example.com, is refused too.
    const std::vector<std::pair<const char*, bool>> cases{
        {"https://tarvo.ir/help", true},
        {"HTTP://example.com", true},
        {"mailto:support@example.com", true},
        {"https://", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/a", false},
        {"tel:+989120000000", false},
        {"smb://server/share", false},
        {"example.com", false},
        {"", false},
    };
    for (const auto& [url, launchable] : cases) EXPECT_EQ(app::isLaunchableUrl(QUrl(url)), launchable) << url;
}

TEST(UrlLauncher, ARefusedLinkShowsTheErrorBar) {
    FakeContext page("/home");
    app::urlLauncher(page, "file:///etc/passwd");
    ASSERT_EQ(page.bars.size(), 1u);
    EXPECT_EQ(page.bars[0], std::make_pair(QString("Could not open this url!"), app::SnackType::error));
}

// The picture picker offers pictures before every file and starts in a
// folder that exists.
TEST(PicturePicker, OffersPicturesFirstFromAnExistingFolder) {
    const QStringList filters = app::pictureFilters({});
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].contains("*.png") && filters[0].contains("*.jpg")) << filters[0].toStdString();
    EXPECT_TRUE(filters[1].endsWith("(*)")) << filters[1].toStdString();
    // A pattern passed in takes the place of the picture patterns in the first filter.
    EXPECT_TRUE(app::pictureFilters("*.pdf")[0].endsWith("(*.pdf)"));
    EXPECT_TRUE(QDir(app::pictureStartFolder()).exists());
}
