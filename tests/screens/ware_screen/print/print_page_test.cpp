/*
 * Drives the print settings page and the PDF preview much as a user would, then checks what is
 * left behind: the stored settings record, the files in a temporary folder, the text inside the
 * PDF and the count of logged errors. Opening a document and choosing a share folder go through
 * callbacks that the rig answers itself. Documents are finished later through the event loop, so a
 * test runs an action, waits for the page's signal and only then looks at the last file. Pages
 * made from one rig share its store, which is how a second page shows what the first one saved.
 */
#include <QColorDialog>
#include <QLineEdit>
#include <QPdfView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "app/paths/address.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/custom_icon_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_dialog.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar.h"
#include "common/widgets/snack_bar_slot.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "pdf_probe.h"
#include "printing/layout/document.h"
#include "printing/layout/text_block.h"
#include "printing/output/pdf_api.h"
#include "printing/print_fonts.h"
#include "screens/ware_screen/print/pdf_preview_page.h"
#include "screens/ware_screen/print/print_pickers.h"
#include "screens/ware_screen/print/print_settings_page.h"
#include "screens/ware_screen/print/tags_filter_bar.h"
#include "screens/ware_screen/print/services/print_tools.h"
#include "services/box_table.h"
#include "services/files/whole_file.h"
#include "support/failing_disk.h"
#include "support/held_jobs.h"
#include "support/pipe_file.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"
#include "../list_rig.h"

using namespace print;

namespace {

static constexpr app::Route<> kFirstRoute{"/first"};

// Prices, quantity and unit are the same for all, so wares differ only by id, name, group and
// tags. Without tags the field stays absent.
ware::WarePtr aWare(const std::string& id, const std::string& name, const std::string& group,
                    std::vector<std::string> tags = {}) {
    auto made = std::make_shared<model::Ware>();
    if (!tags.empty()) made->tags = std::move(tags);
    made->wareID = id;
    made->unit = "piece";
    made->date = model::now();
    made->wareName = name;
    made->category = group;
    made->sale = 1000;
    made->cost = 800;
    made->quantity = 3;
    return made;
}

// The print page on the application's routes over a first page, its
// documents in a folder of their own and the share folder answered by the test.
struct PrintRig {
    ScreenFixture fx;
    QTemporaryDir documents;
    // Stays empty until a test names a folder, so a share has no target by default.
    std::optional<QString> folderAnswer;
    // Collects the addresses the page asks to open, in order; an empty list proves that nothing
    // was opened.
    std::vector<QUrl> opened;
    app::Navigator* navigator = nullptr;

    PrintRig() {
        // The root is moved before any page exists, so documents land in a folder that goes away
        // with the rig.
        app::AppPaths::setDocumentsRoot(documents.path());
        registerPrintRoutes(fx.routes(), PrintSetup{fx.data(), fx.users});
        fx.routes().add(kFirstRoute, [] { return std::make_unique<app::Page>(kFirstRoute.name()); });
        navigator = &fx.open(kFirstRoute, QSize(700, 900));
    }

    // Builds a page on its own, outside the navigator. Its callbacks hold a pointer to the rig, so
    // the rig must outlive the page; the tests declare the rig first for that reason.
    std::unique_ptr<PrintSettingsPage> page(ware::WareList wares = {}, const QString& group = "selected") {
        return std::make_unique<PrintSettingsPage>(
            PrintRequest{std::move(wares), group}, PrintSetup{fx.data(), fx.users},
            [this](const QUrl& url) {
                opened.push_back(url);
                return true;
            },
            [this] { return folderAnswer; });
    }
    // Reads the box anew at each call and gives null while no setting has been stored, so a test
    // that has changed nothing yet must check before dereferencing.
    std::shared_ptr<const model::PrintSettings> stored() const {
        return fx.data().boxes().box(services::kPrintSettingsBox).get(dorv::Key(PrintTools::kSettingsKey.toStdString()));
    }
    size_t errors() const { return fx.bugBox.length(); }
};

// Calls the list's change handler directly, as a choice by the user would, without opening the
// list.
void choose(widgets::DropListModel* list, const QString& value) { list->params().onChanged(value); }

// Runs an action and waits for its document.
bool runAndWait(PrintSettingsPage& page, PrintSettingsPage::Action action) {
    // The spy is connected before the run starts. Its wait counts only signals that arrive while
    // it waits, so this relies on the page reporting after run has returned. False means nothing
    // came within a minute.
    QSignalSpy finished(&page, &PrintSettingsPage::documentFinished);
    page.run(action);
    return finished.wait(60000);
}

QString pdfOfPages(const QString& path, int pages) {
    printing::Document document(printing::PageFormat::sheet(148, 210, {10, 10, 10, 10}));
    for (int i = 0; i < pages; ++i) {
        // The break goes before each page but the first, so three pages take two breaks and no
        // empty page is left at the end.
        if (i) document.breakPage();
        document.add(printing::text(QStringLiteral("صفحه %1").arg(i + 1), {printing::PrintFonts::named("mitra", 30)}));
    }
    printing::PdfApi::saveDocumentAt(path, document.render());
    return path;
}

}  // namespace

// Qt Test runs each private slot as a test of its own. As Q_OBJECT stands in a .cpp file, the
// generated moc file has to be included at the end.
class PrintPageTest : public QObject {
    Q_OBJECT
private slots:
    void aFreshStoreShowsTheDefaultsAndEveryChangeIsStoredAtOnce() {
        PrintRig rig;
        auto page = rig.page();
        QCOMPARE(page->printTypeList()->params().value, QStringLiteral("custom"));
        QCOMPARE(page->sortList()->params().value, QStringLiteral("modifiedDate"));
        QCOMPARE(page->textScaleField()->text(), QStringLiteral("۱"));
        QVERIFY(page->itemHeightField()->text().isEmpty());
        QVERIFY(!rig.stored());  // nothing stored before the first change
        choose(page->printTypeList(), "ticket");
        QVERIFY(rig.stored());
        QCOMPARE(*rig.stored()->printType, std::string("ticket"));
        QTest::keyClicks(page->fileNameField()->lineEditor(), "list");
        QCOMPARE(*rig.stored()->fileName, std::string("list"));

        // A second page over the same store has to get its values from the record, since it shares
        // nothing else with the first.
        auto again = rig.page();
        QCOMPARE(again->printTypeList()->params().value, QStringLiteral("ticket"));
        QCOMPARE(again->fileNameField()->text(), QStringLiteral("list"));
        again->show();
        again->askReset();
        auto* alert = qobject_cast<widgets::CustomAlert*>(widgets::OverlayHost::of(again.get())->topModal());
        QVERIFY(alert);
        QTest::mouseClick(alert->yesButton(), Qt::LeftButton);
        QCOMPARE(*rig.stored()->printType, std::string("custom"));
        // A reset removes the file name instead of storing an empty one, while the print type is
        // stored as its default.
        QVERIFY(!rig.stored()->fileName);
        QCOMPARE(again->printTypeList()->params().value, QStringLiteral("custom"));
        QVERIFY(again->fileNameField()->text().isEmpty());
        QCOMPARE(again->textScaleField()->text(), QStringLiteral("۱"));
    }

    // Three outcomes for one field: a number is stored, an emptied field loses its entry in the
    // map, and text that is no number is stored as 0.
    void columnFieldsStoreNumbersRemoveEmptiesAndZeroTheRest() {
        PrintRig rig;
        auto page = rig.page();
        QLineEdit* field = page->columnField(2);
        QTest::keyClicks(field, "12");
        QCOMPARE(rig.stored()->columnWidths->at(2), 12.0);
        QCOMPARE(field->text(), QStringLiteral("12"));
        field->selectAll();
        // One backspace deletes the whole selected text, so the field goes from 12 to empty in a
        // single change.
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!rig.stored()->columnWidths->count(2));
        QTest::keyClicks(field, "ab");
        QCOMPARE(rig.stored()->columnWidths->at(2), 0.0);
    }

    void eachPrintTypeWritesItsOwnFileAndSharingIntoItsFolderKeepsIt() {
        PrintRig rig;
        auto page = rig.page({aWare("1", "چای", "نوشیدنی"), aWare("2", "قهوه", "نوشیدنی")});
        // Each type has a file name of its own, so printing one type does not overwrite the
        // document of another.
        const struct {
            const char* type;
            const char* file;
        } cases[] = {{"custom", "custom_ware_list.pdf"}, {"simple", "simple_ware_list.pdf"},
                     {"ticket", "ticket_ware_list.pdf"}, {"catalog", "catalog_ware_list.pdf"},
                     {"catalog2", "catalog2_ware_list.pdf"}};
        for (const auto& c : cases) {
            choose(page->printTypeList(), c.type);
            QVERIFY(runAndWait(*page, PrintSettingsPage::Action::open));
            QVERIFY2(page->lastFile() && page->lastFile()->endsWith(c.file), c.type);
        }
        QCOMPARE(rig.opened.size(), std::size_t(5));
        // The size is taken before the share, from the last type in the table. Sharing into the
        // same folder makes source and target one path, where clearing the target first would
        // destroy the document.
        const QByteArray before = [&] {
            QFile f(*page->lastFile());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        rig.folderAnswer = rig.documents.path();  // the file's own folder
        QVERIFY(runAndWait(*page, PrintSettingsPage::Action::share));
        QFile after(*page->lastFile());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.size(), before.size());
        QCOMPARE(rig.errors(), std::size_t(0));
    }

    void aBadCoverFailsTheDocumentWithAMessage() {
        PrintRig rig;
        auto page = rig.page({aWare("1", "چای", "نوشیدنی")});
        model::PrintSettings settings = page->settings();
        QFile broken(rig.documents.filePath("cover.pdf"));
        // The file exists and can be read but holds no PDF, so the failure comes from its content
        // and not from a missing path.
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("no pdf") > 0);
        broken.close();
        auto box = rig.fx.data().boxes().box(services::kPrintSettingsBox);
        settings.coverPagePath = broken.fileName().toStdString();
        PrintTools::save(box, settings);
        // The cover was saved straight to the box, behind the first page's back, so a new page is
        // built to read it.
        auto withCover = rig.page({aWare("1", "چای", "نوشیدنی")});
        // The finished signal comes for a failed document too. Only the empty last file and the
        // logged error tell the two apart.
        QVERIFY(runAndWait(*withCover, PrintSettingsPage::Action::open));
        QVERIFY(!withCover->lastFile());
        QCOMPARE(rig.errors(), std::size_t(1));
        QVERIFY(rig.opened.empty());
    }

    void theSelectedWaresAndNoOthersReachTheDocument() {
        PrintRig rig;
        auto page = rig.page({aWare("1", "چای سبز", "نوشیدنی"), aWare("2", "قهوه ترک", "نوشیدنی")});
        choose(page->printTypeList(), "catalog");
        QVERIFY(runAndWait(*page, PrintSettingsPage::Action::open));
        QFile file(*page->lastFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = pdf_probe::text(file.readAll());
        QVERIFY(pdf_probe::hasWords(text, "چای سبز"));
        QVERIFY(pdf_probe::hasWords(text, "قهوه ترک"));
        // Neither of the given wares has this word in its name, so finding it would mean that
        // something else was printed.
        QVERIFY(!pdf_probe::hasWords(text, "نان"));
    }

    void theGroupTagsAndEnglishTextsChooseTheWares() {
        PrintRig rig;
        for (const auto& ware : {aWare("1", "a", "x", {"hot", "red"}), aWare("2", "b", "y", {"red"}), aWare("3", "c", "y")})
            rig.fx.wareBox.put(*ware->wareID, ware);
        QApplication::processEvents();
        const ware::WareList given{aWare("1", "a", "x", {"hot", "red"}), aWare("2", "b", "y", {"red"}), aWare("3", "c", "y")};
        app::AppLocalizations::setLocale(QLocale(QLocale::English));
        // The locale outlives the test, and a failed check returns from the function early. The
        // guard restores Persian on that path as well.
        const auto persianAgain = qScopeGuard([] { app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran)); });
        // The group is given by its Persian word although the locale is English; the page still
        // has to recognise it and show "All".
        auto page = rig.page(given, "همه");
        QCOMPARE(page->groupList()->params().items.value(0), QStringLiteral("All"));
        QCOMPARE(page->groupList()->params().value, QStringLiteral("All"));
        QCOMPARE(page->filteredWares().size(), std::size_t(3));
        choose(page->groupList(), "y");
        QCOMPARE(page->filteredWares().size(), std::size_t(2));
        choose(page->groupList(), "All");
        // Each tag once, in the order first met; a chip narrows, a second tap widens again.
        QCOMPARE(page->tagBar()->chips().size(), std::size_t(2));
        page->tagBar()->chips()[0]->click();  // "hot"
        // Only the first ware carries "hot", so three wares shrink to one.
        QCOMPARE(page->filteredWares().size(), std::size_t(1));
        QVERIFY(page->tagBar()->chips()[0]->value());
        page->tagBar()->chips()[0]->click();
        QCOMPARE(page->filteredWares().size(), std::size_t(3));
        QCOMPARE(TagsFilterBar::toggled({"hot"}, "hot"), QStringList{});

        auto selected = rig.page(given, "selected");
        // This page is never shown, so isVisible would be false for any child; isHidden tells
        // whether the list itself was hidden.
        QVERIFY(selected->groupList()->isHidden());
    }

    void switchesPicturesAndColoursStoreTheirFields() {
        PrintRig rig;
        auto page = rig.page();
        page->show();
        choose(page->printTypeList(), "simple");
        // The number of switches follows the print type: none for simple, five for catalog2.
        QVERIFY(page->fieldSwitches().empty());
        choose(page->printTypeList(), "catalog2");
        QCOMPARE(page->fieldSwitches().size(), std::size_t(5));

        // A closed chooser changes nothing; a chosen file is stored by its own path; remove clears it.
        std::optional<QString> answer;
        // The answer is captured by reference, so changing the variable changes what the next pick
        // returns.
        page->setFilePicker([&answer] { return answer; });
        page->coverPicker()->pick();
        // Choosing a print type above has already stored a record, so it can be dereferenced here.
        QVERIFY(!rig.stored()->coverPagePath);
        // No file is written at this path, and the pick is stored all the same.
        answer = rig.documents.filePath("cover.pdf");
        page->coverPicker()->pick();
        QCOMPARE(QString::fromStdString(*rig.stored()->coverPagePath), *answer);
        QVERIFY(page->coverPicker()->removeButton()->isVisibleTo(page.get()));
        page->coverPicker()->removeButton()->click();
        QVERIFY(!rig.stored()->coverPagePath);

        // Moving through colours stores the record a few times a second, not once per move.
        int puts = 0;
        auto box = rig.fx.data().boxes().box(services::kPrintSettingsBox);
        // Adds up changed entries, not notifications, so several writes delivered together still
        // count one by one.
        const auto watch = box.watchChanges([&puts](const auto& changes) { puts += int(changes.size()); });
        // Writes made earlier in the test may still be waiting to be delivered; they are let
        // through and the counter is cleared before the measuring starts.
        QApplication::processEvents();
        puts = 0;
        CustomColorPicker* border = page->colorPicker(PrintSettingsPage::Color::border);
        widgets::CustomDialog* dialog = border->openPicker();
        QVERIFY(!dialog->findChild<QAbstractButton*>("removeColor"));  // no remove for the border
        for (int i = 0; i < 50; ++i) border->picker()->setCurrentColor(QColor(i * 5, 0, 0));
        QApplication::processEvents();
        // Fifty moves have been made without a pause, and at most one of them may have reached the
        // store by now.
        QVERIFY(puts <= 1);
        // Waits a little longer than the store interval, so that a delayed write has happened
        // before the count is checked.
        QTest::qWait(PrintSettingsPage::kColorStoreMs + 100);
        QApplication::processEvents();
        QVERIFY(puts >= 1 && puts <= 2);
        // Holding writes back must not lose the last colour: the final move is i = 49, which gives
        // a red of 49 * 5 = 245.
        QCOMPARE(QColor::fromRgba(QRgb(*rig.stored()->tableBorderColor)), QColor(245, 0, 0));
        dialog->dismiss();

        widgets::CustomDialog* background = page->colorPicker(PrintSettingsPage::Color::background)->openPicker();
        auto* remove = background->findChild<QAbstractButton*>("removeColor");
        QVERIFY(remove);
        remove->click();
        QVERIFY(!rig.stored()->tableBackgroundColor);
    }

    // A pipe picked as a picture would hold the page as soon as its slot
    // drew it: it is refused at once, saying what it is, and not stored.
    void aPickThatIsNoFileIsRefusedSayingWhatItIs() {
        PrintRig rig;
        auto page = rig.page();
        page->show();
        const PipeFile pipe(rig.documents.filePath("cover.png"));
        page->setFilePicker([&pipe] { return std::optional(pipe.path()); });
        page->coverPicker()->pick();
        QVERIFY(!page->coverPicker()->path());
        // Either no record exists at all or it has no cover; both mean that the pick was not
        // stored.
        QVERIFY(!rig.stored() || !rig.stored()->coverPagePath);
        QCOMPARE(rig.errors(), size_t(1));
        // These two characters are the Unicode first-strong isolate and its end. They keep a Latin
        // file name from disturbing the order of the right-to-left text around it.
        const QString told = app::AppLocalizations::current().notAFileButAPipe(QChar(0x2068) + QStringLiteral("cover.png") +
                                                                            QChar(0x2069));
        // Gives empty text while no bar is showing, so it can be polled until the message appears.
        const auto bar = [&page] {
            const auto* shown = widgets::OverlayHost::of(page.get())->snackBars().current();
            return shown ? shown->text() : QString();
        };
        QTRY_VERIFY(bar().endsWith(told));
    }

    void fromTheWareListASelectionPrintsItsWaresAndNoOthers() {
        ListRig rig;
        for (const char* name : {"چای سبز", "قهوه ترک", "نان تازه"}) rig.fx.add(name, "خوراکی");
        ListRig::settle();
        // The print route has to be known before the selection is printed, because that step
        // pushes the page through the navigator.
        registerPrintRoutes(rig.fx.screen.routes(), PrintSetup{rig.fx.data(), rig.fx.screen.users, &rig.values});
        ware::WareListScreen& list = rig.open(700);
        // Picks rows by name, so the test does not depend on how the list is sorted. A long press
        // adds the ware to the selection.
        for (int row = 0; row < list.model()->rowCount(); ++row)
            if (*list.model()->wareAt(row)->wareName != "نان تازه") list.longPress(row);
        list.printSelection();
        auto* page = qobject_cast<PrintSettingsPage*>(rig.navigator->currentPage());
        QVERIFY(page);
        choose(page->printTypeList(), "catalog");
        // This pushes the preview on top of the settings page, which stays alive underneath and is
        // still asked for its file afterwards.
        QVERIFY(runAndWait(*page, PrintSettingsPage::Action::preview));
        QVERIFY(page->lastFile());
        QFile file(*page->lastFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = pdf_probe::text(file.readAll());
        QVERIFY(pdf_probe::hasWords(text, "چای سبز"));
        QVERIFY(pdf_probe::hasWords(text, "قهوه ترک"));
        QVERIFY(!pdf_probe::hasWords(text, "نان تازه"));
        QCOMPARE(rig.navigator->currentPage()->routeName(), kPdfPreviewRoute.name());
    }

    void leavingWhileTheDocumentWaitsNeitherWaitsForItNorMakesIt() {
        PrintRig rig;
        // Holds the job pool, so the document is queued but cannot start until the release below.
        HeldJobs held;
        auto page = rig.page({aWare("1", "چای", "نوشیدنی")});
        const QFuture<void> done = page->run(PrintSettingsPage::Action::open);
        page.reset();  // the document has not started: the pool is held
        QVERIFY(done.isCanceled());
        // The pool is released and drained, and pending events are delivered, before the checks. A
        // job that had survived the page would have left its file or its error by then.
        held.release();
        jobs::pool().waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(QDir(rig.documents.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
        QVERIFY(rig.opened.empty());
        QCOMPARE(rig.errors(), std::size_t(0));
    }

    void previewCountsPagesAndStepsThroughThem() {
        QTemporaryDir dir;
        // The label and buttons are right as soon as the page is built, without it being shown.
        PdfPreviewPage one(pdfOfPages(dir.filePath("one.pdf"), 1));
        QCOMPARE(one.pageLabel(), QStringLiteral("1/1"));
        QVERIFY(!one.nextButton()->isEnabled());
        QVERIFY(!one.previousButton()->isEnabled());

        PdfPreviewPage three(pdfOfPages(dir.filePath("three.pdf"), 3));
        three.resize(500, 700);
        three.show();
        // The page needs a real size on screen before stepping and scrolling can change the
        // current page.
        QVERIFY(QTest::qWaitForWindowExposed(&three));
        QCOMPARE(three.pageLabel(), QStringLiteral("1/3"));
        QVERIFY(three.nextButton()->isEnabled());
        three.nextButton()->click();
        // The label follows the view's current page and may lag behind the click, so it is polled.
        QTRY_COMPARE(three.pageLabel(), QStringLiteral("2/3"));
        QVERIFY(three.previousButton()->isEnabled());
        // Scrolling by hand moves the label as well.
        QScrollBar* bar = three.view()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QTRY_COMPARE(three.pageLabel(), QStringLiteral("3/3"));
        QVERIFY(!three.nextButton()->isEnabled());

        // A document that cannot be loaded has an unknown page count, shown as a question mark,
        // and both step buttons stay off.
        PdfPreviewPage broken(dir.filePath("missing.pdf"));
        QCOMPARE(broken.pageLabel(), QStringLiteral("1/?"));
        QVERIFY(!broken.nextButton()->isEnabled());
        QVERIFY(!broken.previousButton()->isEnabled());
    }

    void sharingThePageTwiceReplacesOnePicture() {
        QTemporaryDir dir;
        QTemporaryDir folder;
        PdfPreviewPage page(pdfOfPages(dir.filePath("one.pdf"), 1), [&folder] { return std::optional(folder.path()); });
        page.resize(400, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The picture is named after the page number, so sharing page 1 again meets the same name
        // and leaves one file.
        page.sharePage();
        page.sharePage();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"pdf_page_1.png"});
        QVERIFY(!QImage(folder.filePath("pdf_page_1.png")).isNull());
    }

    // On a disk that takes no more, neither the shared page nor the shared
    // document is taken for saved: the one shared before keeps its bytes.
    void sharingOnAFullDiskKeepsWhatWasSharedBefore() {
        QTemporaryDir dir;
        QTemporaryDir folder;
        PdfPreviewPage page(pdfOfPages(dir.filePath("one.pdf"), 1), [&folder] { return std::optional(folder.path()); });
        page.resize(400, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.sharePage();
        const QString document = pdfOfPages(dir.filePath("list.pdf"), 2);
        PrintTools::copyInto(document, folder.path());
        // An unreadable file gives empty bytes.
        const auto bytes = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray picture = bytes(folder.filePath("pdf_page_1.png"));
        const QByteArray shared = bytes(folder.filePath("list.pdf"));
        // The source grows from two pages to three, so a copy that got through, even in part,
        // would differ from the bytes kept above.
        pdfOfPages(document, 3);
        {
            // The disk fails only inside this block, so the comparisons after it read under normal
            // conditions.
            const FailingDisk disk;
            page.sharePage();
            // The copy reports its failure by throwing, whereas the page's own share above returns
            // without an exception.
            QVERIFY_THROWS_EXCEPTION(services::FileNotSaved, PrintTools::copyInto(document, folder.path()));
        }
        QCOMPARE(bytes(folder.filePath("pdf_page_1.png")), picture);
        QCOMPARE(bytes(folder.filePath("list.pdf")), shared);
        // Hidden files are listed too, so a half-written temporary file left behind would show up
        // here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"list.pdf", "pdf_page_1.png"}));
    }
};

TARVO_QTEST(PrintPageTest)
#include "print_page_test.moc"
