/*
 * Tests the rows of a settings page from the user's side: what they show, what an edit writes and
 * how their buttons behave. Rig holds a record in memory, a SettingsState over it and a page for
 * the rows. A row reads and edits one field of the state through a binding, then its onChanged
 * runs the rig's save, which puts the whole record back into memory. The tests act on the controls
 * inside the rows and compare both the control and the stored record.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPromise>
#include <QVBoxLayout>
#include <QtTest>

#include "common/number_format.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/controls/mini_button.h"
#include "common/widgets/controls/toggle_switch.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/settings/button_tile.h"
#include "page_kit/settings/drop_list_item.h"
#include "page_kit/settings/fancy_button_tile.h"
#include "services/settings/field_bindings.h"
#include "page_kit/settings/number_input_item.h"
#include "page_kit/settings/switch_item.h"
#include "page_kit/settings/text_input_item.h"
#include "support/qt_test_main.h"

using namespace settings_kit;

namespace {

// Every field is optional so that an unset value can be told from a chosen one and shown by the
// row's fallback. The quality is kept as text, in the digits the row produced.
struct Options {
    std::optional<std::string> language;
    std::optional<std::string> address;
    std::optional<std::string> quality;
    std::optional<bool> dark;
};

// A settings state over a record kept in memory, and the rows on a page.
struct Rig {
    std::optional<Options> stored;
    int writes = 0;
    SettingsState<Options> state{{[this] { return stored.value_or(Options{}); },
                                  [this](const Options& options) {
                                      stored = options;
                                      ++writes;
                                  }},
                                 [](Step, const std::exception_ptr&) { QFAIL("no failure expected"); }};
    // Declared after the state on purpose: members are destroyed in reverse order, so the page and
    // the rows it owns go before the state their bindings refer to. It also has to precede column,
    // which is built on it.
    QWidget page;
    QVBoxLayout* column = new QVBoxLayout(&page);
    Edited save = [this] { state.store(); };

    // Adding to the layout makes the page the row's parent and owner. The row comes back under its
    // own type, so tests can reach its particular controls.
    template <typename Row>
    Row* add(Row* row) {
        column->addWidget(row);
        return row;
    }
};

}  // namespace

class SettingsRowsTest : public QObject {
    Q_OBJECT
private slots:
    void rowsShowTheirFieldsEditThemAndShowThemAgainAfterAReset() {
        Rig rig;
        // All four values differ from the fallbacks given to the rows below, so a row that ignored
        // the record would be noticed.
        rig.stored = Options{.language = "en", .address = "10.0.0.1", .quality = "45", .dark = true};
        rig.state.load();
        auto* language = rig.add(new DropListItem({.label = "زبان برنامه",
                                                   .value = textField(rig.state, &Options::language, "fa"),
                                                   .items = {"fa", "en"},
                                                   .onChanged = rig.save}));
        auto* address = rig.add(new TextInputItem({.label = "ای پی پرینتر",
                                                   .fieldLabel = "ip",
                                                   .text = textField(rig.state, &Options::address, "192.168.1.1"),
                                                   .kind = app::TextFormatter::number,
                                                   .onChanged = rig.save}));
        auto* quality = rig.add(new NumberInputItem({.label = "کیفیت تصویر",
                                                     .fieldLabel = "1 تا 100",
                                                     .text = textField(rig.state, &Options::quality, "30"),
                                                     .minimum = 1,
                                                     .maximum = 100,
                                                     .onChanged = rig.save}));
        auto* dark = rig.add(new SwitchItem({.label = "تیره", .value = flagField(rig.state, &Options::dark, false), .onChanged = rig.save}));
        rig.page.show();
        QCOMPARE(language->list()->params().value, QStringLiteral("en"));
        QCOMPARE(address->field()->text(), QStringLiteral("10.0.0.1"));
        QCOMPARE(quality->counter()->text(), QStringLiteral("۴۵"));
        QVERIFY(dark->toggle()->value());
        // Building and showing the rows must not count as an edit, or opening a page would already
        // write.
        QCOMPARE(rig.writes, 0);

        // Calls the list's own callback, as choosing an item would, without opening a popup. The
        // value passes through the binding into the state and is then saved.
        language->list()->params().onChanged("fa");
        QCOMPARE(*rig.stored->language, std::string("fa"));
        QCOMPARE(language->list()->params().value, QStringLiteral("fa"));
        // With everything selected, the typed text replaces the address instead of being added to
        // it.
        address->field()->lineEditor()->selectAll();
        QTest::keyClicks(address->field()->lineEditor(), "ab");  // the number kind lets any text through
        QCOMPARE(*rig.stored->address, std::string("ab"));
        quality->counter()->stepUp();
        // Stepping from 45 gives 46, stored in the Persian digits the counter shows, although the
        // record began with Latin ones.
        QCOMPARE(*rig.stored->quality, std::string("۴۶"));
        dark->toggle()->click();
        QCOMPARE(*rig.stored->dark, false);
        QVERIFY(!dark->toggle()->value());

        // Another value of none shows each row's fallback again; an unknown one the first item.
        rig.state.reset();
        // "de" is not among the items, so the list has to settle on its first one. The other three
        // fields are unset after the reset.
        rig.state.edit().language = "de";
        // The state was changed without going through the rows, so they are told to read their
        // fields again.
        Field::refreshAll(&rig.page);
        QCOMPARE(language->list()->params().value, QStringLiteral("fa"));
        QCOMPARE(address->field()->text(), QStringLiteral("192.168.1.1"));
        QCOMPARE(quality->counter()->text(), QStringLiteral("۳۰"));
        QVERIFY(!dark->toggle()->value());
    }

    void aNumberRowTakesPersianDigitsAndKeepsItsBounds() {
        Rig rig;
        rig.state.load();
        auto* width = rig.add(new NumberInputItem({.label = "بیشترین عرض تصویر",
                                                   .fieldLabel = "100 تا 1000",
                                                   .text = textField(rig.state, &Options::quality, "700"),
                                                   .minimum = 100,
                                                   .maximum = 1000,
                                                   .onChanged = rig.save}));
        rig.page.show();
        QCOMPARE(width->counter()->params().width, std::optional(NumberInputItem::kWidth));
        // With steps of one, 300 presses take 700 to the maximum of 1000, and the remaining 100
        // must leave it there.
        for (int i = 0; i < 400; ++i) width->counter()->stepUp();
        // Shown and stored values are compared as numbers, so the kind of digits in the text does
        // not matter.
        QCOMPARE(common::stringToDouble(width->counter()->text()), 1000.0);
        QCOMPARE(common::stringToDouble(QString::fromStdString(*rig.stored->quality)), 1000.0);
        // The first digit replaces the old 1000. On the way to 450 the field holds 4 and 45, both
        // below the minimum of 100, so raising the value at each key would spoil the number being
        // typed.
        width->counter()->entry()->selectAll();
        for (const QChar digit : QStringLiteral("۴۵۰"))  // as a Persian keyboard types them
            QTest::sendKeyEvent(QTest::Click, width->counter()->entry(), Qt::Key_unknown, QString(digit), Qt::NoModifier);
        // The row keeps the text as typed; the screen's state reads it as a number.
        QCOMPARE(QString::fromStdString(*rig.state.record().quality), width->counter()->text());
        QCOMPARE(common::stringToDouble(width->counter()->text()), 450.0);
    }

    void aPriceRowNamesItsCurrencyAndButtonRowsRunTheirActions() {
        Rig rig;
        rig.state.load();
        auto* price = rig.add(new PriceInputItem({.label = "نرخ دلار",
                                                  .fieldLabel = "مبلغ",
                                                  .text = textField(rig.state, &Options::address),
                                                  .currencyCode = "IRR"}));
        // Only the start is compared, up to the opening parenthesis, which leaves the currency's
        // wording free.
        QVERIFY(price->field()->shownLabel()->startsWith(QStringLiteral("مبلغ (")));
        int presses = 0;
        auto* tile = rig.add(new ButtonTile({.label = "انتخاب پرینتر", .buttonText = "انتخاب نشده", .onPressed = [&presses] { ++presses; }}));
        rig.page.show();
        QVERIFY(tile->button()->width() >= ButtonTile::kMinButtonWidth);
        tile->button()->click();
        QCOMPARE(presses, 1);
        tile->setButtonText("HP");
        QCOMPARE(tile->button()->params().label, QStringLiteral("HP"));

        // The promise stands for work the test ends by hand, so the loading state can be seen
        // before and after.
        QPromise<void> work;
        auto* card = rig.add(new FancyButtonTile({.title = "پشتیبان",
                                                  .subtitle = QStringLiteral("روی این دستگاه"),
                                                  .buttonLabel = "شروع",
                                                  .icon = "backup",
                                                  .onPressed = [&work] {
                                                      // The work is started before its future is returned,
                                                      // so the button receives one that is already running
                                                      // and stays loading until finish is called.
                                                      work.start();
                                                      return work.future();
                                                  },
                                                  .colors = {Qt::white, QColor(0x1E, 0x88, 0xE5)}},
                                                 80));
        auto* narrow = rig.add(new FancyButtonTileVertical({.title = "ابری", .buttonLabel = "شروع"}));
        QCOMPARE(card->height(), 80);
        QCOMPARE(narrow->width(), FancyButtonTileVertical::kWidth);
        card->button()->click();
        QVERIFY(card->button()->isLoading());
        work.finish();
        // Retried because the end of the work may reach the button only through the event loop.
        QTRY_VERIFY(!card->button()->isLoading());
    }
};

TARVO_QTEST(SettingsRowsTest)
#include "settings_rows_test.moc"
