/*
 * Runs the picture compression dialog from opening to confirming, closing or editing, and checks
 * after each step which files are left in the picture's folder. Opening copies the picked picture
 * to a working file and starts a first compression; the dialog is ready once that run has ended.
 * Later setting changes start further runs, one at a time, and confirming writes the final file
 * and removes the working one. DialogRig supplies the clock, the worker and the editor: a held
 * worker stops each run until finishNext(), which lets a test act in the middle of one.
 */
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>

#include "app/l10n/shown_digits.h"
#include "app/shell/navigator.h"
#include "page_kit/pictures/comparison_pane.h"
#include "screens/image_editor_screen/image_editor_routes.h"
#include "page_kit/pictures/image_compression_card.h"
#include "page_kit/pictures/image_compression_dialog.h"
#include "page_kit/pictures/image_compressor.h"
#include "page_kit/pictures/image_files.h"
#include "page_kit/pictures/slider_fill.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/toggle_switch.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar_slot.h"
#include "image_test_support.h"
#include "screens/ware_screen/ware_routes.h"
#include "support/qt_test_main.h"

using namespace imaging;
using namespace imaging_test;

namespace {

// One dialog on one picture, with the time, the worker and the editor in
// the test's hands.
struct DialogRig {
    PictureFolder folder;
    QString picture = folder.picture(QStringLiteral("tea.png"));
    BugBox bugs;
    TestPage page;
    HeldWorker held;
    // Each reading moves the clock on by one. The first names the working file,
    // temp_work_1000.jpg, and the second the final file, final_1001.jpg, so one more reading in
    // between would change the names the tests expect.
    qint64 now = 1000;
    // By default the editor returns at once without an edited picture. A test may replace it even
    // after the dialog is open, because services() looks this member up at each call.
    std::function<void(const QString&, EditorDone)> editor = [](const QString&, EditorDone done) {
        done(std::nullopt);
    };
    QStringList confirmed;
    int closings = 0;
    std::optional<QString> closedWith;
    // Becomes null when the dialog is deleted, which is how the tests see that it is gone.
    QPointer<ImageCompressionDialog> dialog;

    ImageServices services(PreviewCompressor::Worker worker) {
        return {.clock = [this] { return now++; },
                .compress = std::move(worker),
                .editor = [this](QWidget*, const QString& path, EditorDone done) { editor(path, std::move(done)); }};
    }
    // Opens the dialog as its owner would: a confirmation closes it with the path.
    ImageCompressionDialog& open(PreviewCompressor::Worker worker, const QString& path = {}) {
        dialog = new ImageCompressionDialog(
            path.isEmpty() ? picture : path,
            [this](const QString& finalPath) {
                confirmed << finalPath;
                // The dialog does not close by itself on confirming; the owner closes it here. The
                // path given to closeWith() is what arrives as the result in the callback below.
                if (dialog) dialog->closeWith(finalPath);
            },
            services(std::move(worker)));
        dialog->open(&page, [this](const widgets::DialogResult& result) {
            ++closings;
            // The pointer form of any_cast gives null for a result that is no QString, so a plain
            // dismissal leaves closedWith empty while closings still counts it.
            if (const QString* p = std::any_cast<QString>(&result)) closedWith = *p;
        });
        return *dialog;
    }
    // Null in two cases: the dialog is gone, or its card has stepped aside for the editor.
    ImageCompressionCard* card() const { return dialog ? dialog->card() : nullptr; }
    // Holds the clock's first value, so it fits only the first dialog a rig opens.
    QString working() const { return folder.path() + "/temp_work_1000.jpg"; }
    // Compresses the picked picture again with the given settings, so tests can compare whole
    // files byte for byte. value() needs the compression to succeed.
    QByteArray compressed(CompressionSettings settings) const {
        return compressImage(PictureFolder::read(picture), settings).value();
    }
};

// Typed key by key, as a keyboard in any language types it.
void type(QWidget* field, const QString& text) {
    // The character travels as the event's text with an unknown key code, so Persian digits need
    // no key of their own.
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The editor page as the route table knows it: it closes with what the test
// tells it.
class StubEditorPage final : public app::Page {
public:
    explicit StubEditorPage(QString path) : Page(image_editor::kImageEditorRoute.name()), path(std::move(path)) {}
    // Lets the test close the page with a result of its choice, as the real editor would on
    // finishing.
    void finish(app::RouteResult result) { closePage(std::move(result)); }
    QString path;
};

// A real mouse click at the centre, not a direct call, so that a disabled button gets to refuse
// it.
void press(widgets::ActionButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

}  // namespace

class CompressionDialogTest : public QObject {
    Q_OBJECT
private slots:
    // The fill runs from the slider's minimum to the handle in both directions:
    // at 70 the bar looks 70 % full, never 30 %.
    void theSliderFillsFromItsMinimumInBothDirections() {
        const QColor fill(0x37, 0x62, 0x81), track(0xD5, 0xDE, 0xE6);
        for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QSlider slider(Qt::Horizontal);
            // Styled in the opposite direction first, so that the switch below is a real change.
            slider.setLayoutDirection(direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
            imaging::styleSliderFill(&slider, QStringLiteral("QSlider::groove:horizontal { height: 4px; }"
                                                             "QSlider::handle:horizontal { background: #000000;"
                                                             " width: 10px; margin: -3px 0; }"),
                                     fill, track);
            slider.setLayoutDirection(direction);  // a change after styling counts too
            slider.setRange(0, 100);
            slider.setValue(70);
            slider.resize(200, 20);
            const QImage image = slider.grab().toImage();
            const int y = image.height() / 2;
            const auto at = [&](qreal fromMinimum) {
                // Measured from the end where the minimum lies. In an image 200 pixels wide, 0.15
                // is x = 30 from left to right and x = 169 from right to left.
                const int x = int(image.width() * fromMinimum);
                return image.pixelColor(direction == Qt::LeftToRight ? x : image.width() - 1 - x, y);
            };
            QCOMPARE(at(0.15), fill);
            QCOMPARE(at(0.5), fill);
            // The handle stands near 0.7, so the samples at 0.5 and 0.9 lie clear of it on either
            // side.
            QCOMPARE(at(0.9), track);
        }
    }

    void preparesAWorkingCopyAndShowsTheStartValues() {
        DialogRig rig;
        ImageCompressionDialog& dialog = rig.open(rig.held.worker());
        // The worker is still holding the first run, and the dialog is not ready before that run
        // ends.
        QVERIFY(!dialog.isReady());
        QVERIFY(dialog.isCompressing());
        QVERIFY(!rig.card()->confirmButton()->isVisible());
        QCOMPARE(rig.folder.files(), QStringList({"tea.png", "temp_work_1000.jpg"}));
        // The working file is a plain copy at this point, the picture's own bytes despite the .jpg
        // name.
        QCOMPARE(PictureFolder::read(rig.working()), PictureFolder::read(rig.picture));

        rig.held.finishNext();
        QVERIFY(dialog.isReady());
        QCOMPARE(dialog.quality(), 70);
        QCOMPARE(dialog.width(), 800);
        QCOMPARE(dialog.height(), 600);
        QVERIFY(dialog.compressionEnabled());
        // Ties the preview to the values in the controls: these bytes come only from 800, 600 and
        // 70.
        QCOMPARE(dialog.compressedBytes(), std::optional(rig.compressed({800, 600, 70})));
        ImageCompressionCard* card = rig.card();
        QCOMPARE(card->widthField()->text(), app::shownDigits(u"800"));  // in the page's digits
        QCOMPARE(card->heightField()->text(), app::shownDigits(u"600"));
        QCOMPARE(card->qualitySlider()->value(), 70);
        QCOMPARE(card->qualityLabel()->text(), app::shownDigits(u"70%"));
        QCOMPARE(card->originalPane()->sizeText(), app::shownDigits(QStringLiteral("حجم: ") + formatFileSize(QFileInfo(rig.picture).size())));
        QCOMPARE(card->previewPane()->sizeText(), app::shownDigits(QStringLiteral("حجم: ") + formatFileSize(dialog.compressedBytes()->size())));
        QVERIFY(!card->previewPane()->picture().isNull());
        QVERIFY(!card->confirmButton()->params().isDisabled);
        // The comparison takes 35 % of the window's height.
        QCOMPARE(card->originalPane()->parentWidget()->height(), int(rig.page.height() * 0.35));
    }

    void closingLeavesNoWorkingFileAndNoResult() {
        DialogRig rig;
        rig.open(immediateWorker());
        QTRY_VERIFY(rig.dialog->isReady());
        QTest::mouseClick(rig.card()->closeButton(), Qt::LeftButton);
        QCOMPARE(rig.closings, 1);
        QVERIFY(!rig.closedWith);
        QVERIFY(rig.confirmed.isEmpty());
        QCOMPARE(rig.folder.files(), QStringList{"tea.png"});
        // Closing need not delete the dialog at once, so this waits while the event loop runs.
        QTRY_VERIFY(rig.dialog.isNull());
    }

    // The application's own worker: the run happens elsewhere, the result
    // comes back here.
    void confirmingLeavesOnlyTheFinalFile() {
        DialogRig rig;
        rig.open(PreviewCompressor::concurrentWorker());
        QTRY_VERIFY(rig.dialog->isReady());
        press(rig.card()->confirmButton());
        // The second clock reading names the final file; the first went to the working copy.
        const QString finalPath = rig.folder.path() + "/final_1001.jpg";
        QCOMPARE(rig.confirmed, QStringList{finalPath});
        QCOMPARE(rig.closedWith, std::optional(finalPath));
        QCOMPARE(rig.folder.files(), QStringList({"final_1001.jpg", "tea.png"}));
        QCOMPARE(PictureFolder::read(finalPath), rig.compressed({800, 600, 70}));
    }

    void confirmWaitsForTheRunUnderWay() {
        DialogRig rig;
        ImageCompressionDialog& dialog = rig.open(rig.held.worker());
        rig.held.finishNext();
        dialog.setQuality(20);
        // The new quality has started a second run, which the worker now holds.
        QCOMPARE(rig.held.held(), 1);
        QVERIFY(rig.card()->previewPane()->isBusy());
        press(rig.card()->confirmButton());
        // The press is remembered, not refused: the button shows that it is loading, and no file
        // is written until the run ends.
        QVERIFY(dialog.isConfirming());
        QVERIFY(rig.card()->confirmButton()->params().isLoading);
        QVERIFY(rig.confirmed.isEmpty());
        QVERIFY(!QFileInfo::exists(rig.folder.path() + "/final_1001.jpg"));

        // The end of the run completes the confirmation without a second press, using the bytes
        // for quality 20 and not the earlier preview.
        rig.held.finishNext();
        QCOMPARE(rig.confirmed, QStringList{rig.folder.path() + "/final_1001.jpg"});
        QCOMPARE(PictureFolder::read(rig.confirmed.first()), rig.compressed({800, 600, 20}));
    }

    // Settings changed while a run is under way: the run of the newest
    // settings follows it, the ones between are dropped, and what is
    // confirmed comes from what the controls show.
    void theNewestSettingsWin() {
        DialogRig rig;
        ImageCompressionDialog& dialog = rig.open(rig.held.worker());
        rig.held.finishNext();
        ImageCompressionCard* card = rig.card();
        card->qualitySlider()->setValue(30);
        // The first run was the one at opening; quality 30 starts the second.
        QCOMPARE(rig.held.started(), 2);
        QTest::keyClick(card->widthField(), Qt::Key_End);
        QTest::keyClick(card->widthField(), Qt::Key_Backspace);  // "80"
        card->heightField()->setFocus();
        card->heightField()->selectAll();
        // The Persian digits for 100. Each keystroke changes the settings, yet none starts a run
        // while the second is under way.
        type(card->heightField(), "۱۰۰");
        card->qualitySlider()->setValue(45);
        QCOMPARE(rig.held.started(), 2);  // all waiting behind the first
        QVERIFY(dialog.isCompressing());
        press(card->confirmButton());

        rig.held.finishNext();  // quality 30: overtaken, not shown
        // Only one run follows for all the edits made meanwhile, and the waiting confirmation
        // moves on to it.
        QCOMPARE(rig.held.started(), 3);
        QVERIFY(rig.confirmed.isEmpty());
        // The preview still has the bytes of the first run, since the result for quality 30 was
        // dropped.
        QCOMPARE(dialog.compressedBytes(), std::optional(rig.compressed({800, 600, 70})));
        rig.held.finishNext();
        QCOMPARE(rig.held.started(), 3);
        QCOMPARE(rig.confirmed.size(), 1);
        const CompressionSettings shown{80, 100, 45};
        QCOMPARE(CompressionSettings({dialog.width(), dialog.height(), dialog.quality()}), shown);
        QCOMPARE(PictureFolder::read(rig.confirmed.first()), rig.compressed(shown));
        // Width and height are limits and the proportions are kept: 1200 x 900 within 80 x 100 is
        // bound by the width and gives 80 x 60.
        QCOMPARE(QImage(rig.confirmed.first()).size(), QSize(80, 60));
    }

    void fieldsTakeWholeNumbersAboveZeroInEitherDigits() {
        DialogRig rig;
        ImageCompressionDialog& dialog = rig.open(immediateWorker());
        QTRY_VERIFY(dialog.isReady());
        QLineEdit* width = rig.card()->widthField();
        width->setFocus();
        width->selectAll();
        type(width, "۱۲۰۰");
        QCOMPARE(dialog.width(), 1200);
        // The text is judged whole, so "px12" does not count as 12 nor "-3" as 3. A refused or
        // empty text leaves the last good number in force.
        for (const char* refused : {"", "0", "-3", "px12"}) {
            width->setText(QString());
            type(width, refused);
            QCOMPARE(dialog.width(), 1200);
        }
        // Leaving the field shows the value taken.
        QMetaObject::invokeMethod(width, "editingFinished");
        QCOMPARE(width->text(), app::shownDigits(u"1200"));
    }

    // Switched off, the preview is the working copy's own bytes, and a run
    // that ends afterwards does not replace them.
    void compressionOffConfirmsThePickedFilesOwnBytes() {
        DialogRig rig;
        ImageCompressionDialog& dialog = rig.open(rig.held.worker());
        rig.held.finishNext();
        // Starts a run that is still held when the switch goes off.
        dialog.setQuality(10);
        QTest::mouseClick(rig.card()->compressionSwitch(), Qt::LeftButton);
        QVERIFY(!dialog.compressionEnabled());
        // The held run no longer counts once compression is off, so confirming need not wait for
        // it.
        QVERIFY(!dialog.isCompressing());
        QVERIFY(!rig.card()->qualitySlider()->isVisible());
        QVERIFY(!rig.card()->widthField()->isVisible());
        const QByteArray own = PictureFolder::read(rig.picture);
        // The working copy has not been changed since opening, so its bytes equal those of the
        // picked picture.
        QCOMPARE(dialog.compressedBytes(), std::optional(own));
        // Ends the run for quality 10 late; its result must not reach the preview.
        rig.held.finishNext();
        QCOMPARE(dialog.compressedBytes(), std::optional(own));

        press(rig.card()->confirmButton());
        QCOMPARE(rig.confirmed, QStringList{rig.folder.path() + "/final_1001.jpg"});
        QCOMPARE(PictureFolder::read(rig.confirmed.first()), own);
        QCOMPARE(rig.folder.files(), QStringList({"final_1001.jpg", "tea.png"}));
    }

    void bytesThatHoldNoPictureShowTheFailure() {
        DialogRig rig;
        const QString notes = rig.folder.write("notes.png", "these are notes, not a picture");
        ImageCompressionDialog& dialog = rig.open(immediateWorker(), notes);
        // Ready means that the first run has ended, not that it succeeded.
        QTRY_VERIFY(dialog.isReady());
        QVERIFY(!dialog.compressedBytes());
        QCOMPARE(rig.card()->previewPane()->message(), QString("خطا در فشرده‌سازی"));
        QCOMPARE(rig.card()->previewPane()->sizeText(), QString());
        // Without compressed bytes there is nothing to write, so the button is disabled and the
        // press below has no effect.
        QVERIFY(rig.card()->confirmButton()->params().isDisabled);
        press(rig.card()->confirmButton());
        QVERIFY(rig.confirmed.isEmpty());

        dialog.setCompressionEnabled(false);
        // With compression off the bytes are passed on without being read as a picture, so even
        // this file can be confirmed.
        QVERIFY(!rig.card()->confirmButton()->params().isDisabled);
        press(rig.card()->confirmButton());
        // value(0) gives an empty path if nothing was confirmed, so the comparison fails where
        // first() would need an entry.
        QCOMPARE(PictureFolder::read(rig.confirmed.value(0)), QByteArray("these are notes, not a picture"));
    }

    void aPictureThatCannotBeCopiedClosesTheDialogWithTheError() {
        DialogRig rig;
        rig.open(immediateWorker(), rig.folder.path() + "/gone.png");
        // The copy fails while the dialog opens, so the closing is already counted without any
        // wait.
        QCOMPARE(rig.closings, 1);
        QVERIFY(!rig.closedWith);
        QCOMPARE(rig.bugs.count("خطا در آماده‌سازی دیالوگ"), 1);
        // The error is recorded under the name of the page that owns the dialog.
        QCOMPARE(rig.bugs.directoryOf("خطا در آماده‌سازی دیالوگ"), std::optional<std::string>("/addWareScreen"));
        QCOMPARE(rig.folder.files(), QStringList{"tea.png"});
    }

    // The editor opens on the working copy, which now holds the preview; the
    // card steps aside meanwhile. Leaving without finishing changes nothing
    // more.
    void anEditLeftUnfinishedKeepsThePreviewInTheWorkingCopy() {
        DialogRig rig;
        ImageCompressionDialog& dialog = rig.open(immediateWorker());
        QTRY_VERIFY(dialog.isReady());
        EditorDone pending;
        QString opened;
        rig.editor = [&](const QString& path, EditorDone done) {
            opened = path;
            // Keeping the callback leaves the editor open for as long as the test needs.
            pending = std::move(done);
        };
        press(rig.card()->editButton());
        QCOMPARE(opened, rig.working());
        QVERIFY(!rig.card());
        // The card's modal layer goes with it, so nothing covers the page under the editor.
        QCOMPARE(widgets::OverlayHost::of(&rig.page)->modalCount(), 0);
        // The preview was written over the plain copy before the editor opened, so the user edits
        // what the preview showed.
        QCOMPARE(PictureFolder::read(rig.working()), rig.compressed({800, 600, 70}));

        // An empty result means no edit: the card returns and the working path stays the same.
        pending(std::nullopt);
        QVERIFY(rig.card());
        QCOMPARE(rig.closings, 0);
        QCOMPARE(dialog.workingPath(), std::optional(rig.working()));
        QCOMPARE(rig.folder.files(), QStringList({"tea.png", "temp_work_1000.jpg"}));
    }

    void aFinishedEditBecomesTheWorkingCopy() {
        DialogRig rig;
        ImageCompressionDialog& dialog = rig.open(immediateWorker());
        QTRY_VERIFY(dialog.isReady());
        const QString edited = rig.folder.path() + "/edited_5000.jpg";
        rig.editor = [&](const QString&, EditorDone done) {
            // Written before done() is called, because the dialog takes over the file at the path
            // it is given.
            rig.folder.write("edited_5000.jpg", encoded(landscape({320, 240}, Qt::darkRed), "JPEG"));
            done(edited);
        };
        press(rig.card()->editButton());
        // The edited picture is compressed anew with the settings in force, still 800, 600 and 70.
        // The wait covers the run that the edit starts.
        QTRY_COMPARE(dialog.compressedBytes(),
                     compressImage(PictureFolder::read(edited), {800, 600, 70}));
        QCOMPARE(dialog.workingPath(), std::optional(edited));
        QCOMPARE(dialog.workingSize(), QFileInfo(edited).size());
        // The dialog now owns the edited file and has removed the working copy it replaces.
        QCOMPARE(rig.folder.files(), QStringList({"edited_5000.jpg", "tea.png"}));
        // The left card still shows the picked picture.
        QCOMPARE(rig.card()->originalPane()->picture().size(), QSize(1200, 900));

        press(rig.card()->confirmButton());
        // Confirming removes the edited file too, as it does any working copy. The name still ends
        // in 1001, so the edit took no clock reading.
        QCOMPARE(rig.folder.files(), QStringList({"final_1001.jpg", "tea.png"}));
    }

    void aConfirmationThatCannotBeWrittenIsRecordedAndTheDialogStays() {
        DialogRig rig;
        ImageCompressionDialog& dialog = rig.open(immediateWorker());
        QTRY_VERIFY(dialog.isReady());
        // With the folder gone the final file cannot be created, which makes the confirmation
        // fail.
        QDir(rig.folder.path()).removeRecursively();
        press(rig.card()->confirmButton());
        QVERIFY(rig.confirmed.isEmpty());
        QCOMPARE(rig.closings, 0);
        QVERIFY(rig.card());
        QCOMPARE(rig.bugs.count("خطا در ذخیره تغییرات نهایی"), 1);
        // The failure is only recorded; no snack bar tells the user.
        QVERIFY(!widgets::OverlayHost::of(&rig.page)->snackBars().current());
    }

    // The application's own launcher: the editor page is pushed onto the
    // navigator above the owner's page, and the card makes way for it.
    void theEditorOpensThroughItsRouteAndTheCardMakesWay() {
        PictureFolder folder;
        const QString picture = folder.picture("tea.png", {400, 300});
        BugBox bugs;
        app::RouteTable routes;
        // The owner's page must be under the editor on the navigator, so both routes are needed.
        routes.add(ware::kAddWareRoute, [](const auto&) { return std::make_unique<app::Page>(ware::kAddWareRoute.name()); });
        routes.add(image_editor::kImageEditorRoute,
                   [](const QString& path) { return std::make_unique<StubEditorPage>(path); });
        app::Navigator navigator(routes);
        navigator.resize(700, 800);
        navigator.push(ware::kAddWareRoute);
        navigator.setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(&navigator));
        // Kept now, because currentPage() will return the editor once it is pushed.
        app::Page* owner = navigator.currentPage();
        // Only the worker is replaced, so the editor opens through the default launcher. The
        // confirm callback is empty because this test never confirms.
        auto* dialog = new ImageCompressionDialog(picture, {}, {.compress = immediateWorker()});
        dialog->open(owner);
        QTRY_VERIFY(dialog->isReady());

        press(dialog->card()->editButton());
        auto* editor = dynamic_cast<StubEditorPage*>(navigator.currentPage());
        QVERIFY(editor);
        QCOMPARE(editor->path, *dialog->workingPath());
        QVERIFY(!dialog->card());
        QCOMPARE(widgets::OverlayHost::of(owner)->modalCount(), 0);

        const QString edited = folder.write("edited_1.jpg", encoded(landscape({200, 150}), "JPEG"));
        // Closing the page with the path is what carries the edit back to the dialog.
        editor->finish(edited);
        QCOMPARE(navigator.currentPage(), owner);
        QVERIFY(dialog->card());
        QCOMPARE(widgets::OverlayHost::of(owner)->modalCount(), 1);
        QCOMPARE(dialog->workingPath(), std::optional(edited));
        // Dismissing deletes the edited file, which became the working copy, and leaves the picked
        // picture alone.
        dialog->dismiss();
        QCOMPARE(folder.files(), QStringList{"tea.png"});
    }

    void anEditThatReturnsAfterTheDialogClosedLeavesNothing() {
        DialogRig rig;
        ImageCompressionDialog& dialog = rig.open(immediateWorker());
        QTRY_VERIFY(dialog.isReady());
        EditorDone pending;
        rig.editor = [&](const QString&, EditorDone done) { pending = std::move(done); };
        press(rig.card()->editButton());
        // The dialog can be dismissed while its card is away, and the closing is reported as
        // usual.
        dialog.dismiss();
        QCOMPARE(rig.closings, 1);
        // Waits until the dialog is really deleted, so that the callback below runs without it.
        QTRY_VERIFY(rig.dialog.isNull());
        // The callback outlives the dialog, so it may not rely on it. With no dialog left to take
        // the edited file over, the callback deletes it.
        pending(rig.folder.write("edited_7.jpg", encoded(landscape({64, 48}), "JPEG")));
        QCOMPARE(rig.folder.files(), QStringList{"tea.png"});
    }
};

TARVO_QTEST(CompressionDialogTest)
#include "compression_dialog_test.moc"
