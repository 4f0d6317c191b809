/*
 * Runs the print panel on a real page with a two-line bill and checks which frame it starts on,
 * which PDF it writes and what it reports on failure. Each test gets its own screen fixture and
 * documents folder, and files are "opened" by noting their URL in a list. Printing is
 * asynchronous, so tests wait on the returned future or on the button, then look at the list, the
 * snack bar and the recorded bugs.
 */
#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QtTest>

#include "app/l10n/language_switch.h"
#include "app/paths/address.h"
#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar.h"
#include "common/widgets/snack_bar_slot.h"
#include "page_kit/inputs/drop_list_model.h"
#include "printing/invoice_fixtures.h"
#include "app/print/print_services.h"
#include "screens/bill_screen/panels/print_panel.h"
#include "screens/invoice_screen/invoice_routes.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"

using bill::PrintPanel;

namespace {

constexpr app::Route<> kBillPage{"/bill-page"};

// Both arguments may be left empty: no frame means the shop has no default, and without a URL the
// printer field stays unset.
model::Shop shopWith(std::optional<std::string> frame, std::optional<std::string> printerUrl = std::nullopt) {
    model::Shop shop;
    shop.printTemplate = std::move(frame);
    if (printerUrl) shop.printer = dorv::Map{{"url", *printerUrl}, {"name", *printerUrl}};
    return shop;
}

// The width of the first page of a PDF file, in points.
qreal firstPageWidth(const QString& path) {
    // A file that fails to load has no pages and gives 0, which no expected width comes near.
    QPdfDocument pdf;
    pdf.load(path);
    return pdf.pageCount() > 0 ? pdf.pagePointSize(0).width() : 0;
}

}  // namespace

class PrintPanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;
    std::unique_ptr<QTemporaryDir> documents_;
    QList<QUrl> opened_;

    app::Page& page() { return *fixture_->navigator().currentPage(); }
    // The second part stands in for the system viewer: it records the URL and reports success, so
    // no outside program starts.
    PrintPanel::Setup setup() {
        return {fixture_->users, [this](const QUrl& url) { return opened_ << url, true; }};
    }
    // Returns a value, so QVERIFY, which does a bare return, cannot be used; qFail marks the test
    // as failed and the panel is still returned.
    PrintPanel* show(std::optional<QString> frame = std::nullopt) {
        auto* panel = PrintPanel::show(page(), invoice_fixtures::twoLineBill(), setup(), std::move(frame));
        if (!QTest::qWaitFor([panel] { return panel->isVisible(); })) QTest::qFail("the print panel was never shown", __FILE__, __LINE__);
        return panel;
    }
    // Waits up to 20 seconds, then handles events still queued, so that what follows the future is
    // done before the caller checks. A failed QVERIFY leaves only this helper, not the test that
    // called it.
    static void finish(QFuture<void> future) {
        QVERIFY(QTest::qWaitFor([&] { return future.isFinished(); }, 20000));
        QCoreApplication::processEvents();
    }
    // Empty when no snack bar is showing.
    QString snack() {
        widgets::SnackBar* bar = widgets::OverlayHost::of(&page())->snackBars().current();
        return bar ? bar->text() : QString();
    }
    int errors(const QString& title) {
        int found = 0;
        for (const auto& bug : fixture_->bugBox.values()) found += bug->title == title.toStdString();
        return found;
    }

private slots:
    // Every test starts with an empty folder as the documents root and no opened files. The
    // invoice routes are registered because the text and picture buttons lead to those pages.
    void init() {
        fixture_ = std::make_unique<ScreenFixture>();
        documents_ = std::make_unique<QTemporaryDir>();
        app::AppPaths::setDocumentsRoot(documents_->path());
        opened_.clear();
        fixture_->routes().add(kBillPage, [] { return std::make_unique<app::Page>(kBillPage.name()); });
        invoice::registerInvoiceRoutes(fixture_->routes(), fixture_->users);
        fixture_->open(kBillPage, {900, 800});
    }
    void cleanup() { fixture_.reset(); }

    // Supplies the rows for the test of the same name: a missing default and an unknown one,
    // "p100mm", both end at "p80mm".
    void startsOnTheShopDefaultAndNeverStoresTheChoice_data() {
        QTest::addColumn<std::optional<std::string>>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no default") << std::optional<std::string>() << "p80mm";
        QTest::newRow("A5") << std::optional<std::string>("pA5") << "pA5";
        QTest::newRow("not a frame") << std::optional<std::string>("p100mm") << "p80mm";
    }
    void startsOnTheShopDefaultAndNeverStoresTheChoice() {
        QFETCH(std::optional<std::string>, stored);
        QFETCH(QString, shown);
        fixture_->users.getData(shopWith(stored));
        PrintPanel* panel = show();
        QCOMPARE(panel->chosenFrame(), shown);
        QCOMPARE(panel->frameList()->params().value, shown);
        // A choice other than every expected start, so a stored one would show up when the panel
        // is opened again.
        panel->chooseFrame("p57mm");
        QCOMPARE(panel->frameList()->params().value, QString("p57mm"));
        QPointer<PrintPanel> dismissed(panel);
        panel->dismiss();
        // Dismissing may delete the panel or just hide it, now or a little later, and either is
        // accepted.
        QTRY_VERIFY(dismissed.isNull() || !dismissed->isVisible());
        QCOMPARE(show()->chosenFrame(), shown);
        // The shop's own value stays as loaded, even the unknown "p100mm": the fallback is not
        // written back.
        QCOMPARE(fixture_->users.values().printTemplate, stored ? std::optional(QString::fromStdString(*stored))
                                                                : std::optional<QString>());
    }

    // The view file is written whole each time and opened; an unknown
    // frame renders the 80 mm roll.
    void viewWritesTheOneViewFileInTheChosenFrame() {
        PrintPanel* panel = show();
        const QString path = QDir(documents_->path()).filePath(printing::PdfApi::kViewFileName);
        finish(panel->printPdf("pA4", true));
        QCOMPARE(opened_, QList<QUrl>{QUrl::fromLocalFile(path)});
        // A4 is 210 mm wide, which is about 595 points; the check allows 2 points for rounding.
        QVERIFY(qAbs(firstPageWidth(path) - 595.0) < 2);
        finish(panel->printPdf("bogus", true));
        QCOMPARE(opened_.size(), 2);
        QCOMPARE(opened_.last(), QUrl::fromLocalFile(path));
        // 80 mm / 25.4 * 72 is about 226.8 points. The path is the same as before, so this width
        // also shows that the A4 file was replaced.
        QVERIFY(qAbs(firstPageWidth(path) - 80 / 25.4 * 72) < 2);
        QCOMPARE(errors(PrintPanel::kErrorTitle), 0);
    }

    // The button's spinner ends; the user hears why nothing was printed.
    // An invoice is in one language: its labels and currency stay Persian,
    // as the rest of it is, while the interface is English.
    void anInvoiceMadeInEnglishIsAllPersian() {
        app::LanguageSwitch::apply("en");
        // Sets the language back even when a failed check returns early, so later tests do not run
        // in English.
        const auto persianAgain = qScopeGuard([] { app::LanguageSwitch::apply("fa"); });
        PrintPanel* panel = show();
        const QString path = QDir(documents_->path()).filePath(printing::PdfApi::kViewFileName);
        finish(panel->printPdf("pA4", true));
        QPdfDocument pdf;
        QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
        const QString text = pdf.getAllText(0).text();
        QVERIFY(!text.isEmpty());
        // The search ignores case and takes parts of words, so one English label anywhere on the
        // first page fails the test.
        for (const char* english : {"Shop", "Address", "Phone", "Created", "Date", "IRR", "Rial"})
            QVERIFY2(!text.contains(QLatin1String(english), Qt::CaseInsensitive), english);
    }

    // No printer is set in the shop. The button must be loading right after the click and stop by
    // itself, and the outcome is a warning to the user, not a recorded bug.
    void printingWithoutAPrinterWarns() {
        PrintPanel* panel = show();
        QTest::mouseClick(panel->printButton(), Qt::LeftButton);
        QVERIFY(panel->printButton()->isLoading());
        QVERIFY(QTest::qWaitFor([&] { return !panel->printButton()->isLoading(); }, 20000));
        QCOMPARE(snack(), app::PrintServices::noPrinterText());
        QCOMPARE(fixture_->bugBox.length(), std::size_t(0));
    }

    // Names under .invalid never resolve, so the printer is set but cannot be reached. Unlike a
    // missing printer, this is recorded once, and the user sees the same title.
    void aPrinterThatIsGoneIsRecorded() {
        fixture_->users.getData(shopWith(std::nullopt, "ipp://nowhere.invalid/printer"));
        PrintPanel* panel = show();
        finish(panel->printPdf(panel->chosenFrame()));
        QCOMPARE(errors(PrintPanel::kErrorTitle), 1);
        QCOMPARE(snack(), PrintPanel::kErrorTitle);
    }

    // Closing the panel cancels a print that has not gone out yet, but a
    // failure that comes after the panel closed is still recorded.
    void afterThePanelClosed() {
        fixture_->users.getData(shopWith(std::nullopt, "ipp://nowhere.invalid/printer"));
        PrintPanel* panel = show();
        QFuture<void> printing = panel->printPdf(panel->chosenFrame());
        // Dismissed before the event loop runs again, so the print is still pending; cancelling it
        // must leave no error, though this printer would have caused one.
        panel->dismiss();
        finish(printing);
        QCOMPARE(errors(PrintPanel::kErrorTitle), 0);

        panel = show();
        // The documents folder cannot be made: a file stands in its way.
        QFile blocker(QDir(documents_->path()).filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The root now lies beneath a plain file, so no folder can be created there and writing
        // the view file has to fail.
        app::AppPaths::setDocumentsRoot(blocker.fileName() + "/docs");
        QFuture<void> viewing = panel->printPdf(panel->chosenFrame(), true);
        panel->dismiss();
        finish(viewing);
        // The first half left the count at 0, so this one error comes from the view that failed
        // after its panel was closed.
        QCOMPARE(errors(PrintPanel::kErrorTitle), 1);
        QVERIFY(opened_.isEmpty());
    }

    // The picture and text pages take the panel's place and bring it back,
    // on the frame it had.
    void thePagesComeBackToThePanel() {
        PrintPanel* panel = show();
        panel->chooseFrame("pA5");
        QTest::mouseClick(panel->textButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return fixture_->currentRoute() == invoice::kInvoiceTextRoute.name(); }));
        // The panel is gone while the text page is open, not merely covered by it.
        QCOMPARE(widgets::OverlayHost::of(&fixture_->window())->modalCount(), 0);
        fixture_->navigator().pop();
        QVERIFY(QTest::qWaitFor([&] { return widgets::OverlayHost::of(&fixture_->window())->modalCount() == 1; }));
        // Fetched from the overlay again, since the panel that comes back need not be the object
        // shown first; "pA5" must have come along with it.
        auto* again = qobject_cast<PrintPanel*>(widgets::OverlayHost::of(&fixture_->window())->topModal());
        QVERIFY(again);
        QCOMPARE(again->chosenFrame(), QString("pA5"));
        QTest::mouseClick(again->pictureButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return fixture_->currentRoute() == invoice::kInvoicePictureRoute.name(); }));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this .cpp and not in a
// header.
TARVO_QTEST(PrintPanelTest)
#include "print_panel_test.moc"
