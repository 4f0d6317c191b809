/*
 * Drives the snippet bar and field, the title and sum rows and the number dialog as real widgets
 * over a shop record kept in temporary boxes. Before each test a fresh shop with four snippets
 * goes into the box and into the user provider, and the widgets get their snippet store from those
 * two. Tests click or press, let pending events run where a change has to spread, then compare the
 * chips shown with the snippets read back from the box.
 */
#include <QAbstractButton>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "app/provider/user_provider.h"
#include "common/number_format.h"
#include "common/widgets/controls/counter_textfield.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "screens/bill_screen/panels/textfield_dialog.h"
#include "page_kit/controls/description_bar.h"
#include "page_kit/controls/description_field.h"
#include "page_kit/controls/snippet_chip.h"
#include "common/widgets/controls/text_data_field.h"
#include "common/widgets/controls/title_button.h"
#include "services/box_names.h"
#include "services/shop_record.h"
#include "support/qt_test_main.h"
#include "support/test_store.h"

using namespace bill;

namespace {

// The flag is the integer 1 or 0, not a bool, because tests compare whole maps with what a bar has
// stored.
dorv::Map snippet(const std::string& tag, const std::string& text, int64_t isPrivate) {
    return {{dorv::Value("id"), dorv::Value(tag)},
            {dorv::Value("value"), dorv::Value(text)},
            {dorv::Value("isPrivate"), dorv::Value(isPrivate)}};
}

QStringList chipTexts(const widgets::DescriptionBar& bar) {
    QStringList out;
    for (auto* chip : bar.chips()) out << chip->text();
    return out;
}

}  // namespace

class BillWidgetsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test_store::TempBoxes> boxes_;
    // Built in init from the pieces above and below it, so it is null until then; settings_ has to
    // outlive it, since it is given a raw pointer.
    std::unique_ptr<app::UserProvider> users_;
    std::optional<services::RecordBox<model::Shop>> shops_;
    std::unique_ptr<services::ShopSettings> settings_;

    // Usable only between init and cleanup, as both pointers are dereferenced.
    widgets::SnippetStore store() { return {*users_, *settings_}; }
    // Reads the record in the box, not the provider's values, so it shows what was really saved.
    // The shop must exist and have its descriptions set.
    std::vector<dorv::Map> storedSnippets() const { return *services::storedShop(*shops_)->descriptions; }

private slots:
    void init() {
        boxes_ = std::make_unique<test_store::TempBoxes>();
        shops_.emplace(boxes_->open<model::Shop>(services::box_names::kShop).shared());
        model::Shop shop;
        // "payment" has one private and one open snippet, and "expense" has a private one that
        // neither bar's tag matches; this lets the tests tell order, openness and hiding apart.
        shop.descriptions = {snippet("payment", "paid by Ali", 1), snippet("public", "thanks", 0),
                             snippet("expense", "rent", 1), snippet("payment", "open to all", 0)};
        services::putShop(*shops_, shop);
        settings_ = std::make_unique<services::ShopSettings>(*shops_);
        // Needs settings_ to exist already, and getData then loads the same shop that went into
        // the box, so both sides start out equal.
        users_ = std::make_unique<app::UserProvider>(settings_.get());
        users_->getData(shop);
    }
    // Takes everything down in the reverse of the order init built it, so nothing is left pointing
    // at an object that is already gone.
    void cleanup() {
        users_.reset();
        settings_.reset();
        shops_.reset();
        boxes_.reset();
    }

    // The public bar puts "thanks" first although "paid by Ali" is stored before it, then adds the
    // open payment snippet. The private payment bar keeps to its own tag: "thanks" is open, yet it
    // is not listed there.
    void barsShowTheirTagFirstAndPrivateSnippetsOnlyUnderTheirTag() {
        widgets::TextController text;
        widgets::DescriptionBar bill({.controller = &text, .tag = "public", .isPrivate = false}, store());
        QCOMPARE(chipTexts(bill), (QStringList{"thanks", "open to all"}));
        widgets::DescriptionBar payment({.controller = &text, .tag = "payment", .isPrivate = true}, store());
        QCOMPARE(chipTexts(payment), (QStringList{"paid by Ali", "open to all"}));
    }

    void savingStoresANewTextOnceAndNothingElse() {
        widgets::TextController text;
        widgets::DescriptionBar payment({.controller = &text, .tag = "payment", .isPrivate = true}, store());
        widgets::DescriptionBar bill({.controller = &text, .tag = "public", .isPrivate = false}, store());
        const auto before = storedSnippets();
        // A text counts as known whatever its tag: "rent" is stored under "expense", and saving it
        // from the payment bar still adds nothing.
        for (const QString& nothing : {QString(), QStringLiteral("rent")}) {  // empty; held by another tag
            text.setText(nothing);
            payment.saveButton()->click();
            QCOMPARE(storedSnippets(), before);
        }
        text.setText(QStringLiteral("cheque from the bank"));
        payment.saveButton()->click();
        // The new snippet goes to the end and takes its tag and its flag of 1 from the bar that
        // saved it.
        QCOMPARE(storedSnippets().back(), snippet("payment", "cheque from the bank", 1));
        QCoreApplication::processEvents();
        QVERIFY(chipTexts(payment).contains("cheque from the bank"));
        QVERIFY(!chipTexts(bill).contains("cheque from the bank"));  // private to the payment dialog
    }

    void aLongPressRemovesTheSnippetFromEveryBarAndTheShop() {
        widgets::TextController text;
        widgets::DescriptionBar bill({.controller = &text, .tag = "public", .isPrivate = false}, store());
        widgets::DescriptionBar payment({.controller = &text, .tag = "payment", .isPrivate = true}, store());
        // A QPointer turns null when its button is destroyed, so the check after the wait does not
        // touch a dead chip.
        QPointer<QAbstractButton> chip = bill.chips()[1];  // "open to all"
        // Pressed and never released; qWait keeps the event loop turning so the press can last 100
        // ms past the limit.
        QTest::mousePress(chip, Qt::LeftButton);
        QTest::qWait(widgets::SnippetChip::kLongPressMs + 100);
        QVERIFY(!chip);  // the bar was rebuilt without it
        QCoreApplication::processEvents();
        QCOMPARE(chipTexts(bill), QStringList{"thanks"});
        QCOMPARE(chipTexts(payment), QStringList{"paid by Ali"});
        for (const auto& s : storedSnippets()) QVERIFY(s != snippet("payment", "open to all", 0));
        QCOMPARE(text.text(), QString());  // a long press chooses nothing
    }

    void theFieldTogglesAndAChipReplacesTheText() {
        widgets::TextController text(QStringLiteral("typed"));
        bool open = false;
        widgets::DescriptionField* field = nullptr;
        // The lambda captures the pointer by reference, so it may run only after the assignment is
        // done. It keeps the open state in the test and passes it back through setOpen.
        field = new widgets::DescriptionField({.controller = &text, .onToggle = [&] { field->setOpen(open = !open); }},
                                     store());
        std::unique_ptr<widgets::DescriptionField> owner(field);
        // isHidden is asked rather than isVisible, because the field is never shown and isVisible
        // would be false even when it is open.
        QVERIFY(field->bar()->isHidden() && field->textField()->isHidden());
        field->toggle()->click();
        QVERIFY(!field->bar()->isHidden() && !field->textField()->isHidden());
        field->bar()->chips()[0]->click();
        QCOMPARE(text.text(), QStringLiteral("thanks"));
    }

    void titleAndSumRows() {
        widgets::TitleButton plain({.title = "شماره فاکتور:", .value = "۱۵"});
        widgets::TitleButton alternative({.title = "شماره فاکتور:", .alternativeTitle = "Bill number:", .value = "۱۵"});
        QCOMPARE(plain.shownTitle(), QStringLiteral("شماره فاکتور:"));
        QCOMPARE(alternative.shownTitle(), QStringLiteral("Bill number:"));
        // The sum is shown without its fraction: for 1234567.4 neither the Persian decimal sign
        // nor a dot may appear.
        widgets::TextDataField sum({.label = "جمع خرید", .number = 1234567.4});
        QCOMPARE(sum.shownNumber(), common::addSeparator(1234567.4));
        QVERIFY(!sum.shownNumber().contains(u'٫') && !sum.shownNumber().contains(u'.'));
    }

    void theNumberDialogRefusesTextThatIsNoNumber() {
        QWidget window;
        window.resize(700, 600);
        window.show();
        // The outer optional tells whether the dialog has answered at all, the inner one whether
        // the answer is a number.
        std::optional<std::optional<double>> answer;
        auto* dialog = DialogTextField::ask(&window, QStringLiteral("15"), [&](std::optional<double> n) { answer = n; });
        QCOMPARE(dialog->field()->text(), QStringLiteral("۱۵"));
        for (const QString& notANumber : {QStringLiteral("abc"), QStringLiteral("1.2.3")}) {
            dialog->field()->setText(notANumber);
            dialog->save();
            QVERIFY(!answer);
            QVERIFY(!dialog->error().isEmpty());
        }
        dialog->field()->setText(QStringLiteral("۲۰٫۶"));
        dialog->save();
        QVERIFY(answer && *answer);
        QCOMPARE(**answer, 20.6);

        // answer still holds 20.6 here, so finding the inner value empty proves that dismissing
        // called back with no number.
        DialogTextField::ask(&window, QStringLiteral("15"), [&](std::optional<double> n) { answer = n; })->dismiss();
        QVERIFY(answer && !*answer);
    }
};

TARVO_QTEST(BillWidgetsTest)
#include "bill_widgets_test.moc"
