/*
 * Opens a stored bill in the editor page and follows its texts through a change of language, then
 * checks that the two payment totals on the page are told apart. init prepares a documents folder,
 * a fixture with its routes and a home page; open() pushes the editor over that page and waits
 * until it is visible, and printPanel() opens the print panel from the editor. The language holds
 * for the whole program, so cleanup sets it back to Persian for the next test.
 */
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/l10n/language_switch.h"
#include "app/paths/address.h"
#include "bill_fixtures.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/title_button.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/overlay_host.h"
#include "page_kit/inputs/drop_list_model.h"
#include "screens/bill_screen/add_bill.h"
#include "screens/bill_screen/panels/print_panel.h"
#include "screens/bill_screen/parts/bill_totals.h"
#include "screens/bill_screen/parts/payments_part.h"
#include "screens/bill_screen/shared/parts/folding_list_box.h"
#include "screens/ware_screen/services/prepared_ware_source.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"
#include "support/shown_texts.h"

using bill::AddBill;

// This file's own namespace: in a unity batch its helpers meet the other
// bill tests' ones.
namespace bill_language {

constexpr app::Route<> kHome{"/home"};

model::Payment payment(const std::string& method, double amount) {
    model::Payment p;
    // The method doubles as the id, so two payments on one bill need different methods to have
    // different ids.
    p.method = method, p.amount = amount, p.paymentId = method;
    p.deliveryDate = model::now();
    return p;
}

// A sale of 12 pens with a cash payment and a discount, to show every part
// of the editor.
model::Bill fullBill() {
    // The numbers checked below come from here: 12 pens at the default price of 1000 make 12,000,
    // and the payments are 2,500 without the discount and 2,560 with it.
    model::Bill bill = bill_fixtures::billOf("sale", {bill_fixtures::line("pen", 12)});
    bill.billNumber = 1234;
    bill.payments = {payment("cash", 2500), payment("discount", 60)};
    return bill;
}


// The bill editor and its print panel follow the language switch while open:
// an English page shows no Persian letter and no Persian digit, and reads
// left to right.
class BillLanguageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;
    std::shared_ptr<ware::PreparedWareSource> wares_;
    std::unique_ptr<QTemporaryDir> documents_;

    AddBill* open(int width) {
        // Sized before the push, so the editor is laid out at this width from the start.
        fixture_->window().resize(width, 900);
        auto record = std::make_shared<const model::Bill>(fullBill());
        // The bill is put into the box as well as passed to the route, so the editor opens one
        // that is really stored.
        fixture_->billBox.put(*record->billId, record);
        fixture_->navigator().push(bill::kAddBillRoute, bill::BillEditorArgs{.oldBill = record});
        auto* editor = qobject_cast<AddBill*>(fixture_->navigator().currentPage());
        // QVERIFY contains a bare return and does not compile in a function that returns a
        // pointer, hence qFail here. The pointer is tested first because the cast gives null for
        // any other page.
        if (!QTest::qWaitFor([editor] { return editor && editor->isVisible(); }))
            QTest::qFail("the bill editor was never shown", __FILE__, __LINE__);
        return editor;
    }
    static void switchTo(const QString& code) {
        QVERIFY(app::LanguageSwitch::apply(code));
        // qWait keeps the event loop running, which gives the open widgets time to take up the new
        // texts.
        QTest::qWait(50);
    }
    bill::PrintPanel* printPanel(AddBill* editor) {
        editor->printButton()->click();
        // Null if the modal on top is not the print panel; the caller checks for that.
        auto* panel = qobject_cast<bill::PrintPanel*>(widgets::OverlayHost::of(editor)->topModal());
        if (panel && !QTest::qWaitFor([panel] { return panel->isVisible(); }))
            QTest::qFail("the print panel was never shown", __FILE__, __LINE__);
        return panel;
    }

private slots:
    void init() {
        documents_ = std::make_unique<QTemporaryDir>();
        // Set before the fixture and the editor exist, so that each test works with its own
        // temporary folder.
        app::AppPaths::setDocumentsRoot(documents_->path());
        fixture_ = std::make_unique<ScreenFixture>();
        fixture_->wareBox.put("pen", bill_fixtures::ware("pen", {}, 100));
        fixture_->routes().add(kHome, [] { return std::make_unique<app::Page>(kHome.name()); });
        wares_ = std::make_shared<ware::PreparedWareSource>(fixture_->data());
        // The editor's route must be known before open() pushes it.
        bill::registerBillRoutes(fixture_->routes(),
                                 bill::BillSetup{.data = fixture_->data(), .users = fixture_->users, .wares = wares_});
        fixture_->open(kHome, {1200, 900});
    }
    void cleanup() {
        app::LanguageSwitch::apply("fa");
        // Released before the fixture, on whose data it was built.
        wares_.reset();
        fixture_.reset();
    }

    void theOpenEditorAndItsPrintPanelTurnWhollyEnglish_data() {
        // The test runs once per row, so both the wide and the narrow layout have to be fully
        // translated.
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1200;
        QTest::newRow("narrow") << 450;
    }
    void theOpenEditorAndItsPrintPanelTurnWhollyEnglish() {
        QFETCH(int, width);
        AddBill* editor = open(width);
        // Without this the empty list after the switch would prove nothing, as there might have
        // been no Persian text to begin with.
        QVERIFY(!persianTexts(editor).isEmpty());
        QCOMPARE(editor->numberRow()->valueButton()->text(), QStringLiteral("۱۲۳۴"));

        switchTo("en");
        QCOMPARE(editor->layoutDirection(), Qt::LeftToRight);
        // On failure the message lists the texts still in Persian, which points to the widget that
        // missed the switch.
        QVERIFY2(persianTexts(editor).isEmpty(), qPrintable(persianTexts(editor).join(" | ")));
        QCOMPARE(editor->appBar()->title(), QStringLiteral("Sale bill"));
        QCOMPARE(editor->numberRow()->valueButton()->text(), QStringLiteral("1234"));
        QCOMPARE(editor->totals()->shownNumbers().first(), QStringLiteral("12,000"));

        // The panel is opened after the switch and so starts out in English, while the editor had
        // to change while open.
        bill::PrintPanel* panel = printPanel(editor);
        QVERIFY(panel);
        QCOMPARE(panel->layoutDirection(), Qt::LeftToRight);
        QVERIFY2(persianTexts(panel).isEmpty(), qPrintable(persianTexts(panel).join(" | ")));
        QCOMPARE(panel->frameList()->params().labels->first(), QStringLiteral("80 mm roll"));

        // And back: the same page in Persian again.
        panel->dismiss();
        switchTo("fa");
        QCOMPARE(editor->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(editor->numberRow()->valueButton()->text(), QStringLiteral("۱۲۳۴"));
    }

    // The totals box leaves the discount out of the payments, the payment
    // list counts it: each says which it is.
    void theTwoPaymentTotalsSayWhichIsWhich() {
        AddBill* editor = open(1200);
        const QStringList texts = shownTexts(editor->totals());
        QVERIFY2(texts.join('|').contains(QStringLiteral("(بدون تخفیف)")), qPrintable(texts.join('|')));
        // The cash alone is ۲,۵۰۰ here; the list below adds the discount, 2500 + 60 = 2560.
        QCOMPARE(editor->totals()->shownNumbers().at(1), QStringLiteral("۲,۵۰۰"));
        auto* box = editor->paymentList()->findChild<bill::FoldingListBox*>();
        QCOMPARE(box->totalText(), QStringLiteral("۲,۵۶۰"));
        QVERIFY(shownTexts(box->header()).join('|').contains(QStringLiteral("پرداخت\u200Cها و تخفیف\u200Cها")));
    }
};

}  // namespace bill_language

using bill_language::BillLanguageTest;
// The using line above lets the class be named here without its namespace.
TARVO_QTEST(BillLanguageTest)
#include "bill_language_test.moc"
