/*
 * Checks the invoice picture and text pages by clicking and calling them as a user would and
 * looking at the files, opened addresses, clipboard and recorded errors that result. A rig stands
 * in for the surroundings: it gives the pages a temporary documents folder, a folder choice, and
 * an opener that notes addresses instead of starting programs. Tests steer the rig through its
 * fields, which are read when the page acts, so they can be changed between two clicks. A rig
 * opens one page through show, placed over a plain bill page.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "app/paths/address.h"
#include "app/provider/user_provider.h"
#include "app/shell/navigator.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/controls/toggle_switch.h"
#include "printing/invoice_fixtures.h"
#include "screens/invoice_screen/invoice_page.h"
#include "screens/invoice_screen/invoice_routes.h"
#include "screens/invoice_screen/invoice_text_filter.h"
#include "screens/invoice_screen/invoice_text_page.h"
#include "screens/invoice_screen/invoice_view.h"
#include "support/qt_test_main.h"
#include "support/test_store.h"

using invoice::InvoicePage;
using invoice::InvoiceTextFilter;
using invoice::InvoiceTextPage;

namespace {

// The invoice routes over a first page, a documents folder of their own, the
// error box, and a system that opens whatever it is asked to (or refuses).
struct InvoiceRig {
    QTemporaryDir documents;
    test_store::RecordedErrors bugs;
    app::UserProvider users;
    app::RouteTable routes;
    // Declared after users and routes so that it is destroyed before them, since the pages and the
    // navigator are built on both.
    std::unique_ptr<app::Navigator> navigator;
    // Addresses in the order they were asked for, including those the system then refused.
    QList<QUrl> opened;
    bool systemOpens = true;
    // The answer of the folder picker; empty means the user cancelled.
    std::optional<QString> chosenFolder;

    InvoiceRig() {
        test_store::prepare();
        app::AppPaths::setDocumentsRoot(documents.path());
    }

    // The returned function holds a pointer to the rig and reads systemOpens at each call, so a
    // test can make the system refuse after the page is built. The rig must outlive the page and
    // stay in place.
    printing::PdfApi::Opener opener() {
        return [this](const QUrl& url) {
            opened << url;
            return systemOpens;
        };
    }

    // Opens the page the factory makes over the bill's page, in a window of that width.
    template <class PageType, class Make>
    PageType& show(Make make, int width = 900) {
        // Static, so the lambda below can use the route without capturing it.
        static constexpr app::Route<> kBillRoute{"/bill"};
        static constexpr app::Route<> kUnderTestRoute{"/under-test"};
        routes.add(kBillRoute, [] { return std::make_unique<app::Page>(kBillRoute.name()); });
        routes.add(kUnderTestRoute, std::move(make));
        navigator = std::make_unique<app::Navigator>(routes);
        navigator->resize(width, 800);
        navigator->push(kBillRoute);
        navigator->push(kUnderTestRoute);
        navigator->setVisible(true);
        // Only warns, because QVERIFY contains a bare return and would not compile in a function
        // that returns a reference.
        if (!QTest::qWaitForWindowExposed(navigator.get())) qWarning("navigator not shown");
        // PageType must be the class that make builds: for another class the cast gives null,
        // which is dereferenced at once.
        return *qobject_cast<PageType*>(navigator->currentPage());
    }

    InvoicePage& picturePage(int width = 900) {
        return show<InvoicePage>(
            [this] {
                return std::make_unique<InvoicePage>(invoice_fixtures::twoLineBill(), users, opener(),
                                                     [this] { return chosenFolder; });
            },
            width);
    }
    InvoiceTextPage& textPage() {
        return show<InvoiceTextPage>([this] {
            return std::make_unique<InvoiceTextPage>(invoice_fixtures::twoLineBill(), users, opener());
        });
    }

    // QDir sorts by name unless told otherwise, so this list can be compared directly with the
    // listing of another folder.
    QStringList pictures() const { return QDir(documents.path()).entryList({"invoice_*.png"}, QDir::Files); }
};

}  // namespace

class InvoiceScreenTest : public QObject {
    Q_OBJECT
private slots:
    // Uses the real route registration and a navigator of its own, in place of the rig's test
    // route, and pushes both pages one over the other.
    void bothRoutesOpenOnABill() {
        InvoiceRig rig;
        invoice::registerInvoiceRoutes(rig.routes, rig.users);
        static constexpr app::Route<> kBillRoute{"/bill"};
        rig.routes.add(kBillRoute, [] { return std::make_unique<app::Page>(kBillRoute.name()); });
        app::Navigator navigator(rig.routes);
        navigator.push(kBillRoute);
        for (const auto* route : {&invoice::kInvoicePictureRoute, &invoice::kInvoiceTextRoute}) {
            navigator.push(*route, invoice_fixtures::twoLineBill());
            QCOMPARE(navigator.currentPage()->routeName(), route->name());
        }
    }

    void openingTwiceSavesOnePictureAndOpensItTwice() {
        InvoiceRig rig;
        InvoicePage& page = rig.picturePage();
        QTest::mouseClick(page.openButton(), Qt::LeftButton);
        QTest::mouseClick(page.openButton(), Qt::LeftButton);
        // The first click writes the picture and the second uses the same file again, so there is
        // one file but two openings.
        QCOMPARE(rig.pictures().size(), 1);
        QCOMPARE(rig.opened.size(), 2);
        QCOMPARE(rig.opened[0], rig.opened[1]);
        QCOMPARE(rig.opened[0].toLocalFile(), *page.savedPath());
        // Three device pixels for each logical one, at the view's width.
        const QImage saved(*page.savedPath());
        QCOMPARE(saved.width(), int(page.view()->invoiceWidth() * 3));
        QCOMPARE(rig.bugs.total(), 0);
    }

    // Unlike opening, sharing writes a new file at each click, even when the invoice hasn't
    // changed.
    void sharingTwiceWritesTwoFilesAndCopiesEachIntoThePickedFolder() {
        InvoiceRig rig;
        QTemporaryDir picked;
        rig.chosenFolder = picked.path();
        InvoicePage& page = rig.picturePage();
        QTest::mouseClick(page.shareButton(), Qt::LeftButton);
        QTest::mouseClick(page.shareButton(), Qt::LeftButton);
        QCOMPARE(rig.pictures().size(), 2);
        // Both lists are sorted by name, so equality means that the copies keep the names of the
        // saved files.
        QCOMPARE(QDir(picked.path()).entryList(QDir::Files), rig.pictures());

        rig.chosenFolder.reset();  // cancelled: the picture is saved, nothing copied
        QTest::mouseClick(page.shareButton(), Qt::LeftButton);
        QCOMPARE(rig.pictures().size(), 3);
        QCOMPARE(QDir(picked.path()).entryList(QDir::Files).size(), 2);
    }

    void aPictureTheSystemCannotOpenIsRecorded() {
        InvoiceRig rig;
        rig.systemOpens = false;
        QTest::mouseClick(rig.picturePage().openButton(), Qt::LeftButton);
        // The refusal comes from the rig's opener, and the page must record it exactly once.
        QCOMPARE(rig.bugs.count("خطا در باز کردن تصویر فاکتور"), 1);
    }

    void aNarrowWindowNarrowsTheInvoiceAndItsPicture() {
        InvoiceRig rig;
        InvoicePage& page = rig.picturePage(420);
        QVERIFY2(page.view()->invoiceWidth() <= 420, qPrintable(QString::number(page.view()->invoiceWidth())));
        // Called directly, without a button, to show that making the picture alone also fills
        // savedPath.
        QVERIFY(page.generateInvoiceImage());
        QCOMPARE(QImage(*page.savedPath()).width(), int(page.view()->invoiceWidth() * 3));
    }

    void theTextPageShowsTheTextForItsSwitches() {
        InvoiceRig rig;
        InvoiceTextPage& page = rig.textPage();
        QCOMPARE(page.shownText(), page.generateInvoiceText());
        QVERIFY(page.shownText().contains("چای سبز"));
        // Its fixed-width face joins Persian letters.
        const QFontInfo face(page.findChild<QPlainTextEdit*>()->font());
        // QFontInfo reports the face really in use after any substitution, so the check concerns
        // what is drawn and not what was asked for.
        QVERIFY2(QFontDatabase::writingSystems(face.family()).contains(QFontDatabase::Arabic), qPrintable(face.family()));
    }

    void theFilterDialogFollowsItsSwitchesAndTheTextIsRedrawnOnAnyClose() {
        InvoiceRig rig;
        InvoiceTextPage& page = rig.textPage();
        InvoiceTextFilter* dialog = page.showFilterDialog();
        widgets::CSwitch* items = dialog->switchNamed("جزئیات اقلام");
        widgets::CSwitch* unitPrice = dialog->switchNamed("قیمت واحد");
        QVERIFY(items && unitPrice);
        items->toggle()->click();
        // The page's switches change with the click itself, before the dialog is closed.
        QVERIFY(!page.switches().items);
        // Unit prices belong to the item lines, so turning those off disables this switch.
        QVERIFY(!unitPrice->isEnabled());
        // Showing the final amount alone overrules the item details: their switch is disabled and
        // the unit price is hidden altogether.
        dialog->switchNamed("فقط مبلغ نهایی")->toggle()->click();
        QVERIFY(!items->isEnabled());
        QVERIFY(!unitPrice->isVisibleTo(dialog));
        // Closed without "اعمال": what is shown follows the switches all the same.
        dialog->dismiss();
        // The text may be redrawn only after events have run, so the check is repeated until it
        // holds or times out.
        QTRY_VERIFY(!page.shownText().contains("چای سبز"));
        QCOMPARE(page.shownText(), page.generateInvoiceText());
    }

    void copyPutsTheTextOnTheClipboardAndSharingHandsItToTheMailProgram() {
        InvoiceRig rig;
        InvoiceTextPage& page = rig.textPage();
        page.copyToClipboard();
        QCOMPARE(QApplication::clipboard()->text(), page.generateInvoiceText());
        page.shareInvoice();
        QCOMPARE(rig.opened.size(), 1);
        QCOMPARE(rig.opened[0].scheme(), QString("mailto"));
        // The query is percent-encoded in the address, so it is decoded before looking for Persian
        // text.
        QVERIFY(rig.opened[0].query(QUrl::FullyDecoded).contains("فاکتور شماره 1045"));
        // The same page is kept; its opener reads the new answer at the next call.
        rig.systemOpens = false;
        page.shareInvoice();
        QCOMPARE(rig.bugs.count("خطا در اشتراک‌گذاری فاکتور"), 1);
    }
};

TARVO_QTEST(InvoiceScreenTest)
#include "invoice_screen_test.moc"
