/*
 * Types prices into a price field under different shop currencies and checks the label, the
 * grouped Persian digits, the converted toman line and the reports to the owner. Each shop is
 * written into a UserProvider before a ShownPrice is built on it, because the field takes its
 * currency and rates from there. The tests then type through the inner line editor, so formatting,
 * conversion and reporting run as they do for a user. Reports arrive only while the conversion
 * line is on show.
 */
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/provider/user_provider.h"
#include "common/widgets/c_text.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/price_text_field.h"
#include "input_test_support.h"
#include "support/qt_test_main.h"

using namespace widgets;

namespace {

// Rates of nullopt stand for a shop without a rate table, which the field treats differently from
// a table that lacks the shop's currency.
void setShop(app::UserProvider& users, const std::string& main, const std::string& alternative, bool useAlternative,
             std::optional<model::RateMap> rates) {
    model::Shop shop;
    shop.currency = main;
    shop.alternativeCurrency = alternative;
    shop.useAlternativeCurrency = useAlternative;
    shop.currencyRates = std::move(rates);
    users.getData(shop);
}

// A price field on its own window with the owner's reports.
struct ShownPrice {
    explicit ShownPrice(app::UserProvider& users, QWidget* leading = nullptr)
        : field({.controller = &text,
                 .label = QString("قیمت خرید"),
                 .leading = leading,
                 .onChanged = [this](const QString& t) { reported << t; },
                 .users = &users}) {
        field.resize(300, 90);
        showActive(field);
        line()->setFocus();
    }
    QLineEdit* line() const { return field.field()->lineEditor(); }

    // The controller is declared before the field that points to it, so it outlives the field.
    TextController text;
    PriceTextField field;
    QStringList reported;
};

// With 0.1 toman to the rial, 1,000,000 rials show as 100,000 toman.
const model::RateMap kRialRate{{"IRR", 0.1}};

}  // namespace

class PriceTextFieldTest : public QObject {
    Q_OBJECT
private slots:
    void rialsShowTheirTomanLineAndEveryEditIsReported() {
        app::UserProvider users;
        setShop(users, "IRR", "IRT", false, kRialRate);
        ShownPrice shown(users);
        QCOMPARE(shown.field.field()->shownLabel(), std::optional<QString>("قیمت خرید (﷼)"));
        typeText(shown.line(), "1000000");
        QCOMPARE(shown.line()->text(), QString("۱,۰۰۰,۰۰۰"));
        QCOMPARE(shown.field.conversionText(), std::optional<QString>("۱۰۰,۰۰۰ تومان"));
        QVERIFY(shown.field.conversionLabel());
        QCOMPARE(shown.field.conversionLabel()->shownText(), QString("۱۰۰,۰۰۰ تومان"));
        // One report for each of the seven typed digits, carrying the text after grouping.
        QCOMPARE(shown.reported.size(), 7);
        QCOMPARE(shown.reported.last(), QString("۱,۰۰۰,۰۰۰"));
        // No decimals in rials.
        typeText(shown.line(), ".5");
        // The point is dropped and the 5 joins the end, so 1,000,000 becomes 10,000,005.
        QCOMPARE(shown.line()->text(), QString("۱۰,۰۰۰,۰۰۵"));
    }

    void withTheAlternativeCurrencyOnThereIsNoLineAndNoReport() {
        app::UserProvider users;
        setShop(users, "IRR", "IRT", true, kRialRate);
        ShownPrice shown(users);
        QCOMPARE(shown.field.field()->shownLabel(), std::optional<QString>("قیمت خرید (تومان)"));
        typeText(shown.line(), "1000.5");
        // Toman prices lose the point in the same way: 1000.5 becomes 10,005.
        QCOMPARE(shown.line()->text(), QString("۱۰,۰۰۵"));
        QVERIFY(!shown.field.conversionLabel());
        QVERIFY(shown.reported.isEmpty());
    }

    void oneCurrencyTakesTwoDecimalsAndShowsNoLine() {
        app::UserProvider users;
        setShop(users, "USD", "USD", false, model::RateMap{{"USD", 1.0}});
        ShownPrice shown(users);
        typeText(shown.line(), "1234.567");
        // The third decimal is refused, not rounded, so .567 stays at .56 and does not become .57.
        QCOMPARE(shown.line()->text(), QString("۱,۲۳۴٫۵۶"));
        QVERIFY(!shown.field.conversionLabel());
        QVERIFY(shown.reported.isEmpty());
    }

    void aMissingRateShowsZeroAndMissingRatesShowNoLine() {
        app::UserProvider users;
        setShop(users, "IRR", "IRT", false, model::RateMap{{"USD", 60000.0}});
        ShownPrice shown(users);
        typeText(shown.line(), "500");
        // A table without IRR still gives a line, at zero.
        QCOMPARE(shown.field.conversionText(), std::optional<QString>("۰ تومان"));

        setShop(users, "IRR", "IRT", false, std::nullopt);
        users.setCurrency("IRR");  // reports the change: the field builds itself anew
        QVERIFY(!shown.field.conversionLabel());
        typeText(shown.line(), "0");
        // The three reports come from "500"; the "0" typed after the line went adds none.
        QCOMPARE(shown.reported.size(), 3);  // only while the line was shown
    }

    void theLeadingControlSharesTheRow() {
        app::UserProvider users;
        // Created without a parent; the price field becomes its parent and so deletes it.
        auto* radio = new QLabel("○");
        ShownPrice withLeading(users, radio);
        QCOMPARE(withLeading.field.leading(), radio);
        QCOMPARE(radio->parentWidget(), &withLeading.field);
        // Strictly less than what the leading control leaves over, so there is a gap between the
        // two.
        QVERIFY(withLeading.field.field()->width() < withLeading.field.width() - radio->width());

        ShownPrice alone(users);
        QCOMPARE(alone.field.field()->width(), alone.field.width());
    }
};

TARVO_QTEST(PriceTextFieldTest)
#include "price_text_field_test.moc"
