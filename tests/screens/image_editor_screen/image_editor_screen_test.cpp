/*
 * Opens the image editor on a real navigator and checks what is left on disk, what the caller gets
 * back and which errors are recorded. Each test builds an EditorFixture, opens a file through it
 * and works the buttons and methods of the editor's view. Results come through a callback that the
 * fixture collects, with no value when the user left without saving. Saving and closing finish
 * later in the event loop, so the tests wait with QTRY_COMPARE before they look at files or pages.
 */
#include "screens/image_editor_screen/image_editor_screen.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "app/qt_executor.h"
#include "app/shell/navigator.h"
#include "screens/image_editor_screen/editor_tool.h"
#include "screens/image_editor_screen/filter_tool.h"
#include "screens/image_editor_screen/image_editor_routes.h"
#include "screens/image_editor_screen/image_editor_view.h"
#include "common/widgets/modal_card.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar.h"
#include "common/widgets/snack_bar_slot.h"
#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "services/box_names.h"
#include "support/shared_store.h"
#include "support/qt_test_main.h"
#include "support/test_store.h"

using namespace image_editor;

namespace {

// Handed to the route in place of a clock, so the name of the saved file is known beforehand. The
// same digits stand in kEditedName, and the two must change together.
constexpr qint64 kNow = 1700000000123;
const QString kEditedName = QStringLiteral("edited_1700000000123.jpg");
constexpr app::Route<> kFirst{"/first"};

// A picture in a folder of its own, the error box open, and a window whose
// navigator has a first page to come back to.
class EditorFixture {
public:
    // The order matters: the folder has to exist before the picture is saved, because
    // QImage::save() creates no folders, and the routes are filled before the navigator is asked
    // to push one.
    EditorFixture() {
        QDir().mkpath(folder());
        QImage picture(120, 80, QImage::Format_RGB32);
        // Blue far above red, so a sepia look, which reverses the two, can be recognised after
        // saving.
        picture.fill(QColor(40, 120, 200));
        picture.save(picturePath(), "JPG");
        routes_.add(kFirst, [] { return std::make_unique<app::Page>(kFirst.name()); });
        registerImageEditorRoute(routes_, [] { return kNow; });
        navigator = std::make_unique<app::Navigator>(routes_);
        navigator->resize(700, 800);
        navigator->push(kFirst);
        navigator->setVisible(true);
        widgets::OverlayHost::setRootWindow(navigator.get());
    }
    ~EditorFixture() {
        // Members are destroyed in reverse order, which would remove the routes, the folder, the
        // results and the error record before the navigator. Resetting it here lets its pages go
        // while all of those still exist.
        navigator.reset();
    }

    QString folder() const { return dir_.filePath("pictures"); }
    QString picturePath() const { return folder() + "/photo.jpg"; }
    // Folders are listed as well as files, so a test also sees a folder that stands in the way or
    // was left behind. The names come sorted.
    QStringList filesInFolder() const {
        return QDir(folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // Opens the editor through the navigator and returns its page, or null if the current page is
    // not an editor. The callback stores into this fixture, so the fixture has to outlive the
    // pages.
    ImageEditorScreen* open(const QString& path) {
        imaging::editorThroughNavigator()(navigator->currentPage(), path,
                                          [this](std::optional<QString> path) { results.push_back(std::move(path)); });
        return qobject_cast<ImageEditorScreen*>(navigator->currentPage());
    }
    ImageEditorScreen* page() const { return qobject_cast<ImageEditorScreen*>(navigator->currentPage()); }

    std::unique_ptr<app::Navigator> navigator;
    test_store::RecordedErrors bugs;
    // One entry for each answer of the editor. Its size shows whether, and how often, the editor
    // has answered.
    std::vector<std::optional<QString>> results;

private:
    QTemporaryDir dir_;
    app::RouteTable routes_;
};

// One step on the picture: the sepia look through the filter tool's panel.
void makeAChange(ImageEditorView& view) {
    view.openTool(ToolKind::filters);
    // The cast is unchecked and relies on the line above having made the filter tool the active
    // one.
    static_cast<FilterTool*>(view.activeTool())->choose(ColourFilter::sepia);
    // Choosing a look is not enough; the tool's own done button puts it into the document as a
    // step.
    view.activeTool()->doneButton()->click();
    // In a helper, QVERIFY returns from the helper alone. The test is marked as failed but its
    // remaining lines still run.
    QVERIFY(view.document().hasChanges());
}

// Null when no card is open, which the tests use to show that no warning appeared.
widgets::ModalCard* openCard(QWidget* within) { return widgets::OverlayHost::of(within)->topModal(); }

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Qt Test runs the private slots one by one and calls cleanup() after each. A slot ending in _data
// supplies the rows for the test of the same name.
class ImageEditorScreenTest : public QObject {
    Q_OBJECT

private slots:
    // A test that switched the language leaves the run in Persian, as it starts.
    void cleanup() { app::LanguageSwitch::apply(QStringLiteral("fa")); }

    void doneWritesTheEditedPictureBesideTheOpenedOne() {
        EditorFixture fixture;
        ImageEditorScreen* page = fixture.open(fixture.picturePath());
        QVERIFY(page);
        // Read before the edit, to show at the end that saving left the opened file as it was.
        const QByteArray original = bytesOf(fixture.picturePath());
        makeAChange(*page->editorView());
        page->editorView()->doneButton()->click();
        QTRY_COMPARE(fixture.results.size(), std::size_t(1));

        const QString edited = fixture.folder() + "/" + kEditedName;
        QCOMPARE(fixture.results.front(), std::optional<QString>(edited));
        // Just the first page is left, so the editor has closed itself after giving its result.
        QCOMPARE(fixture.navigator->depth(), 1);
        QImageReader reader(edited);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage picture = reader.read();
        QCOMPARE(picture.size(), QSize(120, 80));
        // Sepia: the blue picture came back brown.
        QVERIFY(picture.pixelColor(60, 40).red() > picture.pixelColor(60, 40).blue());
        QCOMPARE(bytesOf(fixture.picturePath()), original);
        QCOMPARE(fixture.bugs.total(), 0);
    }

    void doneWithoutChangesStillSavesACopy() {
        EditorFixture fixture;
        ImageEditorScreen* page = fixture.open(fixture.picturePath());
        page->editorView()->finish();
        // The view must be busy as soon as finish() returns, while the save is still under way.
        QVERIFY(page->editorView()->isBusy());
        QTRY_COMPARE(fixture.results.size(), std::size_t(1));
        QCOMPARE(fixture.results.front(), std::optional<QString>(fixture.folder() + "/" + kEditedName));
    }

    void leavingReturnsNoneAndWritesNothing_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("byBackArrow");
        QTest::newRow("editor's close, nothing changed") << false << false;
        QTest::newRow("editor's close, changes dropped after the warning") << true << false;
        QTest::newRow("back arrow") << false << true;
        QTest::newRow("back arrow with changes") << true << true;
    }
    // The close button asks first if there are changes, while the back arrow leaves at once even
    // with changes. In all four rows the caller gets a single empty result and the folder holds
    // nothing new.
    void leavingReturnsNoneAndWritesNothing() {
        QFETCH(bool, changed);
        QFETCH(bool, byBackArrow);
        EditorFixture fixture;
        ImageEditorScreen* page = fixture.open(fixture.picturePath());
        if (changed) makeAChange(*page->editorView());

        if (byBackArrow) {
            page->backButton()->click();
        } else {
            page->editorView()->closeButton()->click();
            if (changed) {
                widgets::ModalCard* warning = openCard(page);
                QVERIFY(warning);
                QCOMPARE(warning->objectName(), QStringLiteral("closeWarning"));
                QVERIFY(fixture.results.empty());  // nothing closes before the answer
                warning->findChild<QAbstractButton*>(QStringLiteral("closeWarningOk"))->click();
            } else {
                QCOMPARE(openCard(page), nullptr);  // no warning without changes
            }
        }
        // The page may close a few turns of the event loop after the click, so this waits for the
        // answer.
        QTRY_COMPARE(fixture.results.size(), std::size_t(1));
        QCOMPARE(fixture.results.front(), std::nullopt);
        QCOMPARE(fixture.navigator->depth(), 1);
        QCOMPARE(fixture.filesInFolder(), QStringList{"photo.jpg"});
    }

    void cancelInTheWarningKeepsTheChanges() {
        EditorFixture fixture;
        ImageEditorScreen* page = fixture.open(fixture.picturePath());
        makeAChange(*page->editorView());
        page->editorView()->closeButton()->click();
        widgets::ModalCard* warning = openCard(page);
        QVERIFY(warning);
        warning->findChild<QAbstractButton*>(QStringLiteral("closeWarningCancel"))->click();
        // Waits until the card is really gone, so the checks below see the page after the answer.
        QTRY_COMPARE(widgets::OverlayHost::of(page)->modalCount(), 0);
        QCOMPARE(fixture.page(), page);
        QVERIFY(page->editorView()->document().hasChanges());
        QVERIFY(fixture.results.empty());
    }

    void aFailedWriteIsRecordedAndTheEditorOpensAfresh() {
        EditorFixture fixture;
        // A folder in the way of the file: the write fails for every user, root too.
        QVERIFY(QDir(fixture.folder()).mkdir(kEditedName));
        ImageEditorScreen* page = fixture.open(fixture.picturePath());
        ImageEditorView* first = page->editorView();
        makeAChange(*first);
        first->doneButton()->click();
        // Waits for the recorded error, because a failed save gives the caller no result to wait
        // for.
        QTRY_COMPARE(fixture.bugs.total(), 1);

        const auto bug = fixture.bugs.entries().front();
        QCOMPARE(bug->title, std::optional<std::string>(app::AppLocalizations::current().pictureNotSaved().toStdString()));
        QCOMPARE(bug->directory, std::optional<std::string>("/image-editor-screen"));
        QCOMPARE(fixture.page(), page);
        QVERIFY(!page->isSaving());
        // The view was replaced, so the old one may no longer exist. Compare its address but do
        // not use it.
        QVERIFY(page->editorView() != first);
        QVERIFY(page->editorView()->hasPicture());
        // The new view starts from the opened picture, so the sepia step is gone.
        QVERIFY(!page->editorView()->document().hasChanges());
        QVERIFY(fixture.results.empty());
        widgets::SnackBar* bar = widgets::OverlayHost::of(page)->snackBars().current();
        QVERIFY(bar);
        QCOMPARE(bar->text(), app::AppLocalizations::current().pictureNotSaved());
        QCOMPARE(bar->type(), app::SnackType::error);
        // The blocking folder and the photo are all there is: the failed write left no partial
        // file.
        QCOMPARE(fixture.filesInFolder(), (QStringList{kEditedName, "photo.jpg"}));
    }

    void aFileThatIsNoPictureCanOnlyBeLeft() {
        EditorFixture fixture;
        const QString notes = fixture.folder() + "/notes.jpg";
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        ImageEditorScreen* page = fixture.open(notes);
        ImageEditorView* view = page->editorView();
        QVERIFY(!view->hasPicture());
        QVERIFY(!view->doneButton()->isEnabled());
        QVERIFY(!view->toolButton(ToolKind::paint)->isEnabled());
        // Called directly, past the disabled buttons, so the view itself has to refuse to save or
        // open a tool without a picture.
        view->finish();
        view->openTool(ToolKind::paint);
        QCOMPARE(view->activeTool(), nullptr);
        view->closeButton()->click();
        QTRY_COMPARE(fixture.results.size(), std::size_t(1));
        // The single empty result comes from the close button; finish() above must not have added
        // one of its own.
        QCOMPARE(fixture.results.front(), std::nullopt);
    }

    // A switch while the editor is open shows its texts in the new language
    // and keeps the edits, with their undo.
    void aSwitchOfLanguageKeepsTheEdits() {
        EditorFixture fixture;
        ImageEditorScreen* page = fixture.open(fixture.picturePath());
        makeAChange(*page->editorView());
        app::LanguageSwitch::apply(QStringLiteral("en"));
        // Fetched again after the switch, since the page may have built a new view for the new
        // language.
        ImageEditorView* view = page->editorView();
        QCOMPARE(view->toolButton(ToolKind::filters)->text(), QStringLiteral("Filters"));
        QCOMPARE(view->doneButton()->text(), QStringLiteral("OK"));
        QVERIFY(view->document().hasChanges());
        view->undo();
        QVERIFY(!view->document().hasChanges());
        app::LanguageSwitch::apply(QStringLiteral("fa"));
        QCOMPARE(page->editorView()->toolButton(ToolKind::filters)->text(), QStringLiteral("فیلترها"));
        // The undo above left one step to redo. It must survive the second switch, so the history
        // moves along with the picture and not just the edits in force.
        QVERIFY(page->editorView()->document().canRedo());
        QCOMPARE(fixture.bugs.total(), 0);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp file and not
// in a header.
TARVO_QTEST(ImageEditorScreenTest)
#include "image_editor_screen_test.moc"
