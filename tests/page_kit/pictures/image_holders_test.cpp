/*
 * Drives the ware picture holder, the single-picture item slot and the picker slot with simulated
 * clicks and hovers, then checks what they report, show and record. WarePictures stands in for the
 * ware editor: a user action reaches it as an ImagesChange, it updates its own list and main
 * picture, and it hands the result back through setParams. The item and picker slots follow the
 * same split, reporting through callbacks while the test decides what to give back. Failures are
 * read from a BugBox, which counts records by title, and from the page's snack bar. File names are
 * predictable because the clock is fixed.
 */
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QVBoxLayout>
#include <QtTest>
#include <stdexcept>

#include "page_kit/pictures/image_compression_card.h"
#include "page_kit/pictures/image_compressor.h"
#include "page_kit/pictures/holders/image_gallery_strip.h"
#include "page_kit/pictures/holders/image_picker_holder.h"
#include "page_kit/pictures/holders/item_image_holder.h"
#include "page_kit/pictures/holders/main_image_display.h"
#include "page_kit/pictures/holders/multi_image_holder.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar.h"
#include "common/widgets/snack_bar_slot.h"
#include "app/l10n/app_localizations.h"
#include "image_test_support.h"
#include "support/pipe_file.h"
#include "support/qt_test_main.h"

using namespace imaging;
using namespace imaging_test;

namespace {

// Aims at the centre of the widget's own rect. The press and release are delivered before this
// returns, so direct effects can be checked on the next line.
void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// Sends the enter or leave event straight to the widget, so the result doesn't depend on where the
// real pointer is or whether the platform has one.
void hover(QWidget* widget, bool inside) {
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
}

// The ware editor's side of the holder: it keeps the pictures and gives
// them back after each change.
struct WarePictures {
    // Members are destroyed in reverse order, so the page, with the holder inside it, goes before
    // the bug box and the picture files.
    PictureFolder folder;
    BugBox bugs;
    TestPage page;
    QStringList images;
    std::optional<QString> main;
    // Paths reported as dropped from the list. They are only collected here; the files stay on
    // disk.
    QStringList toDelete;
    // Each report from the holder in order, so a test can count user actions as well as look at
    // the last one.
    QList<ImagesChange> changes;
    // The answer of the next pick; nullopt stands for a cancelled file dialog.
    std::optional<QString> picked;
    std::function<void(const QString&, EditorDone)> editor = [](const QString&, EditorDone done) {
        done(std::nullopt);
    };
    // Owned by the page through the Qt parent, never deleted here.
    MultiImageHolder* holder = nullptr;

    WarePictures() {
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(20, 20, 20, 20);
        holder = new MultiImageHolder({}, services(), &page);
        layout->addWidget(holder);
        layout->addStretch();
        give();
        QCoreApplication::processEvents();  // children of a shown page appear in the next turn
    }
    // The callbacks capture this and read picked and editor when they are called, so a test can
    // change either one after the holder has been built. The constant clock puts 2000 into the
    // names of prepared files.
    ImageServices services() {
        return {.clock = [] { return qint64(2000); },
                .compress = immediateWorker(),
                .editor = [this](QWidget*, const QString& path, EditorDone done) { editor(path, std::move(done)); },
                .pickFile = [this] { return picked; }};
    }
    // Plays one round of the owner's loop. The callback stores the change first and calls give()
    // last, because the holder must receive the updated state and because setParams hands it a new
    // callback while the old one is still running.
    void give() {
        holder->setParams({.mainImagePath = main, .images = images, .onImagesChanged = [this](const ImagesChange& c) {
                               changes << c;
                               // An unset list means the pictures stay as they are, as after
                               // makeMain. An empty list is a real value and clears them.
                               if (c.newImageList) images = *c.newImageList;
                               // Copied without a check, since nullopt is meaningful here: after
                               // the last picture is deleted there is no main one.
                               main = c.newMainImagePath;
                               if (c.deletedImagePath) toDelete << *c.deletedImagePath;
                               give();
                           }});
    }
    // Replaces the whole list with new files of 160 by 120 and makes the one at mainAt the main
    // picture. It goes through give() and not through the holder's callback, so it adds nothing to
    // changes and later counts cover user actions alone.
    void withPictures(const QStringList& names, int mainAt) {
        images.clear();
        for (const QString& name : names) images << folder.picture(name, {160, 120});
        main = images.value(mainAt);
        give();
    }
    QList<GalleryTile*> tiles() const { return holder->strip()->tiles(); }
    // A closed card may still be in the page's object tree, so finding one isn't enough. Null
    // means that no open card was found.
    ImageCompressionCard* openCard() const {
        auto* card = page.findChild<ImageCompressionCard*>();
        return card && !card->isClosed() ? card : nullptr;
    }
};

}  // namespace

// Each private slot is run by Qt Test as a separate case and builds its own pages and folders, so
// the order of the cases doesn't matter to them. The clipboard is shared by the whole process,
// which is why the sharing case clears it first.
class ImageHoldersTest : public QObject {
    Q_OBJECT
private slots:
    void aWareWithoutPicturesShowsTheEmptyPanelAndTheAddTile() {
        WarePictures ware;
        // The add tile is counted among the tiles, so an empty list still gives one.
        QCOMPARE(ware.tiles().size(), 1);
        QCOMPARE(ware.tiles().first(), ware.holder->strip()->addTile());
        auto* empty = ware.holder->mainDisplay()->findChild<widgets::EmptyHolder*>();
        QVERIFY(empty && empty->isVisible());
        QCOMPARE(empty->accessibleName(), QString("هیچ تصویری انتخاب نشده"));
        // With no main picture there is nothing to edit, share or delete, so hovering must not
        // bring up the buttons.
        hover(ware.holder->mainDisplay(), true);
        QVERIFY(!ware.holder->mainDisplay()->showsActions());
        QVERIFY(!ware.holder->mainDisplay()->deleteButton()->isVisible());
    }

    // Picked, prepared in the dialog and confirmed: the final file joins the
    // list as the main picture.
    void aPictureAddedThroughTheDialogBecomesTheMainOne() {
        WarePictures ware;
        ware.withPictures({"a.png"}, 0);
        const QString first = ware.images.first();
        ware.picked = ware.folder.picture("picked.png", {900, 600});
        click(ware.holder->strip()->addTile());
        ImageCompressionCard* card = ware.openCard();
        QVERIFY(card);
        QVERIFY(!card->isDismissible());
        // The confirm button is polled for because it need not be visible as soon as the card
        // opens.
        QTRY_VERIFY(card->confirmButton()->isVisible());
        click(card->confirmButton());

        // The 2000 comes from the fixed clock in services().
        const QString finalPath = ware.folder.path() + "/final_2000.jpg";
        QCOMPARE(ware.changes.size(), 1);
        QCOMPARE(ware.images, QStringList({first, finalPath}));
        QCOMPARE(ware.main, std::optional(finalPath));
        QVERIFY(!ware.openCard());
        // The working file must not outlive the dialog; only the final one stays.
        QVERIFY(!QFileInfo::exists(ware.folder.path() + "/temp_work_2000.jpg"));
        // The longer side is brought down to 800 and the ratio kept: 600 * 800 / 900 = 533.3,
        // stored as 533.
        QCOMPARE(QImage(finalPath).size(), QSize(800, 533));
        QVERIFY(ware.tiles().at(1)->isSelected());
        QVERIFY(!ware.tiles().at(0)->isSelected());
    }

    // Covers both ways out: first the picker returns nullopt and no card opens, then a picture is
    // picked but the card is closed.
    void cancellingThePickerOrTheDialogChangesNothing() {
        WarePictures ware;
        click(ware.holder->strip()->addTile());
        QVERIFY(!ware.openCard());
        ware.picked = ware.folder.picture("picked.png");
        click(ware.holder->strip()->addTile());
        QTRY_VERIFY(ware.openCard() && ware.openCard()->closeButton()->isVisible());
        click(ware.openCard()->closeButton());
        QVERIFY(ware.changes.isEmpty());
        // The picked file itself is left alone, and no working or final file remains beside it.
        QCOMPARE(ware.folder.files(), QStringList{"picked.png"});
    }

    void aFailingPickIsRecordedAndShown() {
        WarePictures ware;
        // Builds a second holder on the same page whose picker throws; the other services stay as
        // they were. The first holder remains a child of the page, but give() and the checks now
        // use this one.
        ware.holder = new MultiImageHolder({}, [&] {
            ImageServices s = ware.services();
            s.pickFile = []() -> std::optional<QString> { throw std::runtime_error("no file dialog"); };
            return s;
        }(), &ware.page);
        ware.give();
        // Called directly because this holder was neither put in the layout nor shown. The
        // exception has to end inside the call, or the test itself would fail here.
        ware.holder->_pickImage();
        QCOMPARE(ware.bugs.count("خطا در انتخاب تصویر"), 1);
        QCOMPARE(ware.bugs.directoryOf("خطا در انتخاب تصویر"), std::optional<std::string>("/addWareScreen"));
        QVERIFY(ware.changes.isEmpty());
    }

    void tappingAThumbnailMakesItMain() {
        WarePictures ware;
        ware.withPictures({"a.png", "b.png", "c.png"}, 1);
        // Three pictures and the add tile. Picture tiles follow the order of the list, so tile 2
        // stands for images.at(2).
        QCOMPARE(ware.tiles().size(), 4);
        QVERIFY(ware.tiles().at(1)->isSelected());
        click(ware.tiles().at(2));
        QCOMPARE(ware.changes.last(), ImageListTools::makeMain(ware.images.at(2)));
        QVERIFY(ware.tiles().at(2)->isSelected());
        QVERIFY(!ware.tiles().at(1)->isSelected());
        click(ware.tiles().at(2));  // already main: reported again, nothing else
        QCOMPARE(ware.changes.size(), 2);
        QCOMPARE(ware.changes.last(), ImageListTools::makeMain(ware.images.at(2)));
        QCOMPARE(ware.images.size(), 3);
    }

    void theVeilOffersItsActionsOnlyUnderThePointer() {
        WarePictures ware;
        ware.withPictures({"a.png", "b.png", "c.png"}, 1);
        MainImageDisplay* display = ware.holder->mainDisplay();
        QVERIFY(!display->deleteButton()->isVisible());
        hover(display, true);
        QVERIFY(display->isHovered());
        QVERIFY(display->editButton()->isVisible());
        QVERIFY(display->shareButton()->isVisible());
        QVERIFY(display->deleteButton()->isVisible());
        hover(display, false);
        QVERIFY(!display->deleteButton()->isVisible());
    }

    void deletingReportsTheListWithoutTheMainPicture() {
        WarePictures ware;
        ware.withPictures({"a.png", "b.png", "c.png"}, 1);
        const QStringList before = ware.images;
        // The buttons appear only while the display is hovered, so the hover has to come before
        // the click.
        hover(ware.holder->mainDisplay(), true);
        click(ware.holder->mainDisplay()->deleteButton());
        QCOMPARE(ware.images, QStringList({before[0], before[2]}));
        // The first of the remaining pictures takes over: B leaves A, B, C and A becomes main.
        QCOMPARE(ware.main, std::optional(before[0]));
        QCOMPARE(ware.toDelete, QStringList{before[1]});
        QVERIFY(QFileInfo::exists(before[1]));  // the owner deletes it when it saves

        // The same fixture goes on with a single picture. Deleting it reports an empty list and no
        // main picture, which leaves the add tile alone in the strip.
        ware.withPictures({"only.png"}, 0);
        hover(ware.holder->mainDisplay(), true);
        click(ware.holder->mainDisplay()->deleteButton());
        QCOMPARE(ware.images, QStringList{});
        QCOMPARE(ware.main, std::nullopt);
        QCOMPARE(ware.tiles().size(), 1);
    }

    void anEditReplacesTheMainPictureAndReportsTheFormerOne() {
        WarePictures ware;
        ware.withPictures({"a.png", "b.png", "c.png"}, 1);
        const QStringList before = ware.images;
        const QString edited = ware.folder.picture("edited_9.jpg", {160, 120}, "JPEG");
        QString opened;
        // Answers at once, inside the click, so the checks below need no waiting.
        ware.editor = [&](const QString& path, EditorDone done) {
            opened = path;
            done(edited);
        };
        hover(ware.holder->mainDisplay(), true);
        click(ware.holder->mainDisplay()->editButton());
        QCOMPARE(opened, before[1]);
        // The edited file takes the place of the old one in the list instead of being appended.
        QCOMPARE(ware.images, QStringList({before[0], edited, before[2]}));
        QCOMPARE(ware.main, std::optional(edited));
        QCOMPARE(ware.toDelete, QStringList{before[1]});
        QVERIFY(QFileInfo::exists(before[1]));

        // A cancelled edit answers nullopt and must report nothing, so the count stays at the one
        // change made above.
        ware.editor = [](const QString&, EditorDone done) { done(std::nullopt); };
        click(ware.holder->mainDisplay()->editButton());
        QCOMPARE(ware.changes.size(), 1);
    }

    // The desktop has no share sheet: the picture is put on the clipboard.
    void sharingCopiesThePictureToTheClipboard() {
        WarePictures ware;
        ware.withPictures({"a.png"}, 0);
        // Without this, an image left on the clipboard by something else could let the checks
        // pass.
        QApplication::clipboard()->clear();
        hover(ware.holder->mainDisplay(), true);
        click(ware.holder->mainDisplay()->shareButton());
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), QSize(160, 120));
        // The clipboard carries the file's URL next to the pixels, so the receiving program can
        // take either.
        QCOMPARE(data->urls(), QList<QUrl>{QUrl::fromLocalFile(ware.images.first())});
        QVERIFY(ware.changes.isEmpty());
        widgets::SnackBar* bar = widgets::OverlayHost::of(&ware.page)->snackBars().current();
        QVERIFY(bar);
    }

    void theItemSlotPicksAPathAndHandsItOverUnchanged() {
        PictureFolder folder;
        BugBox bugs;
        TestPage page;
        QList<std::optional<QString>> reported;
        std::optional<QString> picked;
        bool loadingWhilePicking = false;
        // Declared before the object is made because the picker lambda refers to it. That is sound
        // since the picker first runs on a click, after the assignment.
        ItemImageHolder* slot = nullptr;
        slot = new ItemImageHolder({.imagePath = QString(), .onChanged = [&](const auto& p) { reported << p; }},
                                   [&] {
                                       // The pick runs inside the click, so the loading state can
                                       // only be seen from within the picker; by the time click
                                       // returns it is off again.
                                       loadingWhilePicking = slot->isLoading();
                                       return picked;
                                   },
                                   &page);
        slot->setGeometry(20, 20, 400, 225);
        slot->show();
        QVERIFY(!slot->deleteButton()->isVisible());
        QVERIFY(!slot->showsPicture());

        click(slot);  // cancelled
        QVERIFY(loadingWhilePicking);
        QVERIFY(!slot->isLoading());
        QVERIFY(reported.isEmpty());

        picked = folder.picture("face.png", {300, 300});
        click(slot);
        QCOMPARE(reported, QList<std::optional<QString>>{picked});
        QVERIFY(!slot->isLoading());

        // The owner accepts the path by handing it back, after which the slot is checked to show
        // the picture and its delete button.
        slot->setParams({.imagePath = picked, .onChanged = [&](const auto& p) { reported << p; }});
        QVERIFY(slot->showsPicture());
        QVERIFY(slot->deleteButton()->isVisible());
        click(slot);  // a filled slot does not pick
        QCOMPARE(reported.size(), 1);
        // Deleting reports nullopt to the owner and leaves the file on disk.
        click(slot->deleteButton());
        QCOMPARE(reported.last(), std::nullopt);
        QVERIFY(QFileInfo::exists(*picked));
        QCOMPARE(bugs.total(), 0);
    }

    void aFailingPickInTheItemSlotIsRecordedWithoutABar() {
        BugBox bugs;
        TestPage page;
        // Lives on the stack although the page is its parent. It is declared after the page, so it
        // is destroyed first and the page never tries to delete it.
        ItemImageHolder slot({}, []() -> std::optional<QString> { throw std::runtime_error("picker gone"); }, &page);
        slot.show();
        slot.chooseImageFunction();
        QVERIFY(!slot.isLoading());
        QCOMPARE(bugs.count("ItemImageHolder widget error"), 1);
        QVERIFY(!widgets::OverlayHost::of(&page)->snackBars().current());
    }

    // A pipe picked as a picture would hold the page until something wrote
    // to it: it is refused at once, saying what it is, and nothing keeps it.
    void aPickThatIsNoFileIsRefusedAtOnceSayingWhatItIs() {
        // The file name is wrapped in U+2068 and U+2069, the Unicode isolate marks, so a Latin
        // name keeps its own direction inside right-to-left text.
        const QString told = app::AppLocalizations::current().notAFileButAPipe(QChar(0x2068) + QStringLiteral("face.png") +
                                                                            QChar(0x2069));
        // Gives an empty string while no bar is up, so the text can be polled for without a null
        // check.
        const auto bar = [](QWidget& page) {
            const auto* shown = widgets::OverlayHost::of(&page)->snackBars().current();
            return shown ? shown->text() : QString();
        };
        {
            WarePictures ware;
            const PipeFile pipe(ware.folder.path() + QStringLiteral("/face.png"));
            ware.picked = pipe.path();
            click(ware.holder->strip()->addTile());
            QVERIFY(!ware.openCard());
            QVERIFY(ware.changes.isEmpty());
            QCOMPARE(ware.bugs.count("خطا در انتخاب تصویر"), 1);
            QTRY_COMPARE(bar(ware.page), QStringLiteral("خطا در انتخاب تصویر\n") + told);
        }
        // The item slot gets its own page and bug box once the first block has destroyed its
        // fixture, so its counts start from nothing.
        PictureFolder folder;
        BugBox bugs;
        TestPage page;
        const PipeFile pipe(folder.path() + QStringLiteral("/face.png"));
        QList<std::optional<QString>> reported;
        ItemImageHolder slot({.onChanged = [&](const auto& p) { reported << p; }}, [&] { return std::optional(pipe.path()); },
                             &page);
        slot.show();
        slot.chooseImageFunction();
        QVERIFY(reported.isEmpty());
        QVERIFY(!slot.isLoading());
        QCOMPARE(bugs.count("ItemImageHolder widget error"), 1);
        QTRY_COMPARE(bar(page), told);  // the cause alone: the title is for the log
    }

    // However often it is drawn, a picture that cannot be shown is recorded
    // once per path.
    void aBrokenPictureIsRecordedOncePerPath() {
        PictureFolder folder;
        BugBox bugs;
        TestPage page;
        const QString title = "itemImageHolder widget imageDecoration error";
        const QString broken = folder.write("broken.jpg", "not a picture");
        ItemImageHolder slot({.imagePath = broken}, {}, &page);
        slot.setGeometry(0, 0, 400, 225);
        slot.show();
        // repaint() paints immediately, while update() would merge the five requests into fewer
        // paints.
        for (int i = 0; i < 5; ++i) slot.repaint();
        slot.hide();
        slot.show();
        // Setting the same path again must not count as a new picture, nor must the hide and show
        // before it.
        slot.setParams({.imagePath = broken});
        QVERIFY(slot.showsLoadFailure());
        QVERIFY(!slot.showsPicture());
        QCOMPARE(bugs.count(title), 1);
        QCOMPARE(bugs.directoryOf(title), std::optional<std::string>("/addWareScreen"));
        // Another path is recorded afresh, one for broken.jpg and one for missing.jpg, which makes
        // 2.
        slot.setParams({.imagePath = folder.path() + "/missing.jpg"});
        slot.repaint();
        QCOMPARE(bugs.count(title), 2);
    }

    void thePickerSlotLeavesPickingAndClearingToItsOwner() {
        PictureFolder folder;
        TestPage page;
        int picks = 0;
        int clears = 0;
        ImagePickerHolder slot({.label = "انتخاب لوگو", .onPick = [&] { ++picks; }, .onClear = [&] { ++clears; }},
                               &page);
        slot.show();
        // The slot is a square with a side of a quarter of the page's width.
        QCOMPARE(slot.size(), QSize(page.width() / 4, page.width() / 4));
        QVERIFY(!slot.clearButton()->isVisible());
        click(&slot);
        QCOMPARE(picks, 1);
        slot.setParams({.label = "انتخاب لوگو",
                        .file = folder.picture("logo.png", {200, 100}),
                        .onPick = [&] { ++picks; },
                        .onClear = [&] { ++clears; }});
        QVERIFY(slot.clearButton()->isVisible());
        click(slot.clearButton());
        QCOMPARE(clears, 1);
        // The clear button lies on the slot, so its click must not also pass through as a pick:
        // the count stays at 1.
        QCOMPARE(picks, 1);
        // The slot follows its page when that is resized: 1200 / 4 = 300.
        page.resize(1200, 800);
        QCOMPARE(slot.width(), 300);
    }
};

TARVO_QTEST(ImageHoldersTest)
#include "image_holders_test.moc"
