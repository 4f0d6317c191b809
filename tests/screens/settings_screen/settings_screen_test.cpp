/*
 * Drives the settings pages inside a screen fixture and checks what reaches the widgets, the
 * shared user state and the stored shop record. Rig registers the routes with pickers that answer
 * from its own fields; a test opens or pushes a page, acts on rows found by their label, then
 * leaves or saves and reads the record. The general and currency pages write when they are left,
 * the shop page only when saved. Route changes and relabelled rows are looked at after settle,
 * once pending events have run.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "app/provider/printer_description.h"
#include "common/number_format.h"
#include "common/widgets/back_button.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/controls/toggle_switch.h"
#include "common/widgets/custom_app_bar.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/pictures/holders/image_picker_holder.h"
#include "page_kit/settings/button_tile.h"
#include "page_kit/settings/drop_list_item.h"
#include "page_kit/settings/number_input_item.h"
#include "page_kit/settings/switch_item.h"
#include "page_kit/settings/text_input_item.h"
#include "screens/settings_screen/currency_screen.h"
#include "screens/settings_screen/setting_screen.h"
#include "screens/settings_screen/settings_routes.h"
#include "screens/settings_screen/shop_info_screen.h"
#include "support/stored_shop.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"

using namespace settings;

namespace {

const QSize kWindow(1200, 800);

// The row of the page whose label is `label`.
template <class Row>
Row* row(QWidget* page, const QString& label) {
    // Labels are translated texts, so a row is found only under the wording now shown. After a
    // language or currency change it has to be looked up by its new label.
    for (Row* found : page->findChildren<Row*>())
        if (found->label()->text() == label) return found;
    // Null for a label no row carries, which lets a test use the lookup itself as a check that the
    // row exists.
    return nullptr;
}

// The rig: the settings routes over a fresh store, with pickers that answer
// in the user's place.
struct Rig {
    ScreenFixture store;
    // What the printer picker returns; unset stands for a cancelled dialog.
    std::optional<dorv::Map> printer;
    // The same for the picture picker: a path to copy from, or unset for a cancel.
    std::optional<QString> picture;

    // The pickers capture this and read the fields when called. A test therefore sets the answer
    // just before the click, and the Rig must stay in place while a page can still ask.
    Rig() {
        registerSettingsRoutes(store.routes(), {.data = store.data(),
                                                .users = store.users,
                                                .pickPicture = [this] { return picture; },
                                                .pickPrinter = [this](const QString&) { return printer; }});
    }
    // Opens the route through the fixture at the standard window size. The result is null when the
    // page on top is not of the type asked for.
    template <class Page>
    Page* open(const app::Route<>& route) {
        store.open(route, kWindow);
        return qobject_cast<Page*>(store.navigator().currentPage());
    }
    // Puts the page on top of those already open, so leaving it has a page to return to.
    template <class Page>
    Page* push(const app::Route<>& route) {
        store.navigator().push(route);
        QApplication::processEvents();
        return qobject_cast<Page*>(store.navigator().currentPage());
    }
    // Returns a copy, so a record read before a later write does not change with it.
    model::Shop shop() const { return store.data().shop().current(); }
    // A second record makes every write of the shop record fail.
    void breakWrites() { store.shopBox.put(1, std::make_shared<const model::Shop>()); }
    // Takes the extra record at key 1 out again, so the next write succeeds.
    void mendWrites() { store.shopBox.remove(1); }
};

// Handling one event can post another, so a single pass may not finish a page change; three passes
// let such follow-ups run.
void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

}  // namespace

class SettingsScreenTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test, also after one that failed halfway. The language outlives
    // a Rig, and other tests look rows up by Persian labels, so an English leftover would break
    // them.
    void cleanup() { app::LanguageSwitch::apply("fa"); }

    void settingsOfAFreshStoreAreWrittenWhenThePageIsLeft() {
        Rig rig;
        // Lies underneath so that leaving the settings page has a route to go back to, which is
        // checked below.
        rig.open<ShopInfoScreen>(kShopInfoRoute);
        auto* page = rig.push<SettingScreen>(kSettingRoute);
        QVERIFY(page);
        QVERIFY(!rig.store.data().shop().stored());  // nothing written while the page is open
        page->leave();
        settle();
        QCOMPARE(rig.store.currentRoute(), kShopInfoRoute.name());
        // Nobody edited anything, yet the defaults the page showed are now stored.
        const model::Shop shop = rig.shop();
        QCOMPARE(shop.appLanguage, std::optional<std::string>("fa"));
        QCOMPARE(shop.imageQuality, std::optional<int64_t>(30));
        QCOMPARE(shop.maxImageWidth, std::optional<int64_t>(700));
        QCOMPARE(shop.printTemplate, std::optional<std::string>("p80mm"));
        QCOMPARE(shop.printerIp2, std::optional<std::string>("192.168.1.2"));
        QVERIFY(!shop.textDirection);
    }

    void rowsEditTheRecordAndTheFontActsAtOnce() {
        Rig rig;
        auto* page = rig.open<SettingScreen>(kSettingRoute);
        const auto& t = app::AppLocalizations::current();
        // Calls the list's change handler directly, as a choice would, without opening the popup.
        row<settings_kit::DropListItem>(page, t.displayFont())->list()->params().onChanged("Vazir");
        QCOMPARE(rig.store.users.values().fontFamily, QStringLiteral("Vazir"));
        row<settings_kit::DropListItem>(page, t.printFont())->list()->params().onChanged("koodak");
        row<settings_kit::DropListItem>(page, t.defaultPrintFrame())->list()->params().onChanged("pA4");
        auto* quality = row<settings_kit::NumberInputItem>(page, t.imageQuality());
        // The fresh quality is 30, so a hundred steps run past the top unless the counter itself
        // stops at 100.
        for (int i = 0; i < 100; ++i) quality->counter()->stepUp();
        // The counter shows localized digits, so its text is parsed instead of compared with a
        // plain string.
        QCOMPARE(common::stringToDouble(quality->counter()->text()), 100.0);
        auto* width = row<settings_kit::NumberInputItem>(page, t.maxImageWidth());
        // Left unreadable on purpose; the width check after leaving shows what is stored in its
        // place.
        width->counter()->entry()->setText(QStringLiteral("abc"));
        auto* ip = row<settings_kit::TextInputItem>(page, t.printerIp());
        ip->field()->lineEditor()->selectAll();
        // Deletes through the keyboard, so the edit reaches the page the way a user's would.
        QTest::keyClick(ip->field()->lineEditor(), Qt::Key_Delete);
        auto* ip2 = row<settings_kit::TextInputItem>(page, t.printerIp2());
        ip2->field()->lineEditor()->selectAll();
        // The old address is selected, so the typed one replaces it instead of being appended.
        QTest::keyClicks(ip2->field()->lineEditor(), QStringLiteral("10.0.0.9"));
        page->directionToggle()->option(1)->click();
        QCOMPARE(page->values().textDirection, std::optional<QString>("ltr"));

        // With only printer 2 chosen, printer 1 shows none; a cancelled picker changes nothing.
        rig.printer = dorv::Map{{"url", dorv::Value("q-epson")}, {"name", dorv::Value("Epson L3110")}};
        page->printerTile(2)->button()->click();
        // With the answer unset, the second click acts as a cancelled dialog, and the tile must go
        // on naming the Epson.
        rig.printer.reset();
        page->printerTile(2)->button()->click();
        QCOMPARE(page->printerTile(1)->button()->params().label, t.notChosen());
        QCOMPARE(page->printerTile(2)->button()->params().label, QStringLiteral("Epson L3110"));
        rig.printer = dorv::Map{{"url", dorv::Value("q-hp")}, {"name", dorv::Value("HP LaserJet")}};
        page->printerTile(1)->button()->click();
        QCOMPARE(page->printerTile(1)->button()->params().label, QStringLiteral("HP LaserJet"));

        page->leave();
        settle();
        const model::Shop shop = rig.shop();
        QCOMPARE(shop.fontFamily, std::optional<std::string>("Vazir"));
        QCOMPARE(shop.imageQuality, std::optional<int64_t>(100));
        QCOMPARE(shop.maxImageWidth, std::optional<int64_t>(700));  // not a number: the stored value stays
        // An emptied address is stored as none, not as an empty string.
        QVERIFY(!shop.printerIp);
        QCOMPARE(shop.printerIp2, std::optional<std::string>("10.0.0.9"));
        QCOMPARE(shop.printFont, std::optional<std::string>("koodak"));
        QCOMPARE(shop.printTemplate, std::optional<std::string>("pA4"));
        QCOMPARE(shop.textDirection, std::optional<std::string>("ltr"));
        // Both must be set before the next lines dereference them.
        QVERIFY(shop.printer && shop.printer2);
        QCOMPARE(app::PrinterDescription::fromMap(*shop.printer).name, QStringLiteral("HP LaserJet"));
        QCOMPARE(app::PrinterDescription::fromMap(*shop.printer2).name, QStringLiteral("Epson L3110"));
        QCOMPARE(rig.store.users.values().imageQuality, int64_t(100));  // the shared state mirrors the record
    }

    void aFailedWriteOnLeavingIsShownRecordedAndKeepsThePage() {
        Rig rig;
        rig.open<ShopInfoScreen>(kShopInfoRoute);
        auto* page = rig.push<CurrencyScreen>(kCurrencyRoute);
        auto* tax = row<settings_kit::NumberInputItem>(page, app::AppLocalizations::current().defaultTax());
        tax->counter()->entry()->setText(QStringLiteral("15"));
        // Broken only after the page is open and edited, so the failure falls on the write made
        // when leaving.
        rig.breakWrites();
        // Counted beforehand, so the check below sees exactly one new entry whatever the box
        // already held.
        const auto bugs = rig.store.bugBox.length();
        // Leaves through the visible button here; the retry further down calls leave directly.
        page->findChild<widgets::BackButton*>()->click();
        settle();
        QCOMPARE(rig.store.currentRoute(), kCurrencyRoute.name());
        QCOMPARE(rig.store.bugBox.length(), bugs + 1);
        QCOMPARE(page->values().taxText, QStringLiteral("۱۵"));  // as the page shows it
        QCOMPARE(tax->counter()->text(), QStringLiteral("۱۵"));

        // The page kept its edit, so a second leave stores the same text: the Persian digits for
        // 15 become 15.0 without retyping.
        rig.mendWrites();
        page->leave();
        settle();
        QCOMPARE(rig.store.currentRoute(), kShopInfoRoute.name());
        QCOMPARE(rig.shop().defaultTax, std::optional<double>(15.0));
    }

    void theCurrencyPageNamesTheAlternativeCurrencyAndStoresTheRates() {
        Rig rig;
        model::Shop stored;
        stored.alternativeCurrency = "USD";
        stored.useAlternativeCurrency = true;
        // The record is replaced as a whole before the page opens, since the page takes its values
        // from it.
        rig.store.data().shop().update([&](model::Shop& shop) { shop = stored; });
        // Loads the record into the shared user state, which puts USD in effect. Without this the
        // main currency check below could not tell the stored currency from the one in effect.
        rig.store.users.getData(rig.shop());
        auto* page = rig.open<CurrencyScreen>(kCurrencyRoute);
        QCOMPARE(page->values().currency, QStringLiteral("IRR"));  // the stored main, not the one in effect

        const auto& t = app::AppLocalizations::current();
        // The alternative currency is part of other rows' labels. Once it changes, the switch and
        // the dollar rate are found only under the new wording.
        row<settings_kit::DropListItem>(page, t.alternativeCurrency())->list()->params().onChanged("IRT");
        settle();
        QVERIFY(row<settings_kit::SwitchItem>(page, QStringLiteral("نمایش ارز جایگزین(تومان)")));
        auto* dollar = row<settings_kit::PriceInputItem>(page, QStringLiteral("دلار به(تومان)"));
        QVERIFY(dollar);
        // No rate was stored, so the field starts blank and the digits can be typed without
        // selecting first.
        QTest::keyClicks(dollar->field()->lineEditor(), QStringLiteral("45000"));
        auto* label2 = row<settings_kit::TextInputItem>(page, t.sellPrice2Label());
        label2->field()->lineEditor()->selectAll();
        QTest::keyClicks(label2->field()->lineEditor(), QStringLiteral("Wholesale"));
        // The record started with the switch on, so one click turns it off.
        row<settings_kit::SwitchItem>(page, QStringLiteral("نمایش ارز جایگزین(تومان)"))->toggle()->click();
        row<settings_kit::DropListItem>(page, t.currencyUnit())->list()->params().onChanged("USD");
        QCOMPARE(rig.store.users.values().mainCurrency, QStringLiteral("USD"));  // at once

        page->leave();
        settle();
        const model::Shop shop = rig.shop();
        QCOMPARE(shop.alternativeCurrency, std::optional<std::string>("IRT"));
        QCOMPARE(shop.currency, std::optional<std::string>("USD"));
        QVERIFY(shop.currencyRates);
        // findKey gives a pointer into the map, or null for a missing key, so both are checked
        // before being read.
        const auto* usd = model::findKey(*shop.currencyRates, "USD");
        const auto* irr = model::findKey(*shop.currencyRates, "IRR");
        QVERIFY2(usd && irr, "the stored rates lost a currency");
        QCOMPARE(*usd, 45000.0);
        // The test types no IRR rate; 0.1 is added when the rates are written.
        QCOMPARE(*irr, 0.1);
        QCOMPARE(shop.saleLabel1, std::optional<std::string>("قیمت فروش ۱"));
        QCOMPARE(shop.saleLabel2, std::optional<std::string>("Wholesale"));
        QCOMPARE(shop.useAlternativeCurrency, std::optional<bool>(false));  // it was on
    }

    // The three picture slots stand apart inside their row, and the save
    // button covers none of them, wherever the column is scrolled.
    void shopPictureSlotsNeitherOverlapNorHideUnderTheSaveButton_data() {
        // Qt Test calls the function ending in _data first and runs the test once per row, naming
        // each row after its width.
        QTest::addColumn<int>("width");
        for (const int width : {450, 500, 700, 1200}) QTest::addRow("%d", width) << width;
    }
    void shopPictureSlotsNeitherOverlapNorHideUnderTheSaveButton() {
        QFETCH(int, width);
        Rig rig;
        // Opened through the store instead of Rig::open, because the window width changes with
        // each row.
        rig.store.open(kShopInfoRoute, QSize(width, 800));
        auto* page = qobject_cast<ShopInfoScreen*>(rig.store.navigator().currentPage());
        settle();
        QWidget& window = rig.store.window();
        // The slots, the viewport and the button have different parents, so their rectangles can
        // be compared only in window coordinates.
        const auto onWindow = [&](const QWidget* widget) { return QRect(widget->mapTo(&window, QPoint()), widget->size()); };
        auto* scroll = page->findChild<QScrollArea*>();
        // The two ends of the scroll range. The button stays put while the slots move, so what it
        // might cover differs between them.
        for (const int at : {scroll->verticalScrollBar()->minimum(), scroll->verticalScrollBar()->maximum()}) {
            scroll->verticalScrollBar()->setValue(at);
            settle();
            const QRect shown = onWindow(scroll->viewport());
            const QRect button = onWindow(page->saveButton());
            QList<QRect> placed;
            for (const auto slot : {ShopInfoScreen::Slot::logo, ShopInfoScreen::Slot::signature, ShopInfoScreen::Slot::stamp}) {
                const QRect area = onWindow(page->slot(slot));
                QVERIFY(area.width() >= 72 && area.height() == area.width());
                QVERIFY2(onWindow(page->slot(slot)->parentWidget()).contains(area), "a slot leaves its row");
                // Only the part of a slot inside the viewport counts, since a part scrolled out of
                // sight cannot be covered.
                QVERIFY2(!button.intersects(area.intersected(shown)), "the save button covers a slot");
                // Each slot is compared with those placed before it, which covers all three pairs.
                for (const QRect& other : placed) QVERIFY2(!other.intersects(area), "two slots overlap");
                placed << area;
            }
        }
    }

    void shopPicturesAreCopiedInACancelledPickKeepsThemAndOnlySaveStores() {
        Rig rig;
        QTemporaryDir source;
        const QString logo = source.filePath("logo.png");
        QImage(20, 20, QImage::Format_RGB32).save(logo);
        auto* page = rig.open<ShopInfoScreen>(kShopInfoRoute);
        QCOMPARE(page->values().shopName, QStringLiteral("نام فروشگاه"));

        rig.picture = logo;
        page->pick(ShopInfoScreen::Slot::logo);
        const auto copied = page->values().logo;
        // The page must hold its own copy, not the path the user picked.
        QVERIFY(copied && *copied != logo);
        QVERIFY(copied->endsWith(QStringLiteral("shop_logo.png")));
        QFile copy(*copied);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QFile original(logo);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // Equal bytes show that the picture was copied as it is and not encoded again.
        QCOMPARE(copy.readAll(), original.readAll());
        QVERIFY(page->slot(ShopInfoScreen::Slot::logo)->showsPicture());

        rig.picture.reset();  // cancelled
        page->pick(ShopInfoScreen::Slot::logo);
        QCOMPARE(page->values().logo, copied);
        // No such file was created, so the picker answers with a path but the copy cannot be made.
        rig.picture = source.filePath("gone.png");  // a copy that fails keeps the picture too
        page->pick(ShopInfoScreen::Slot::logo);
        QCOMPARE(page->values().logo, copied);

        // Relies on the shop name being the first text field found on the page; the stored name
        // checked after saving confirms it.
        auto* name = page->findChildren<widgets::CustomTextField*>().first();
        name->lineEditor()->selectAll();
        QTest::keyClick(name->lineEditor(), Qt::Key_Delete);
        // save reports whether the write succeeded, and the page stays open afterwards.
        QVERIFY(page->save());
        settle();
        QCOMPARE(rig.shop().shopName, std::optional<std::string>(""));
        QCOMPARE(rig.shop().logoPath, std::optional(copied->toStdString()));
        QCOMPARE(rig.store.users.values().logoPath, copied);  // what the invoice reads, at once

        // Leaving without the save button drops the edits.
        auto* again = rig.push<ShopInfoScreen>(kShopInfoRoute);
        // Clears the logo on a second copy of the page, so a write made on leaving would show as a
        // lost logo path.
        again->slot(ShopInfoScreen::Slot::logo)->clearButton()->click();
        again->leave();
        settle();
        QCOMPARE(rig.shop().logoPath, std::optional(copied->toStdString()));
    }

    void aLanguageSwitchTurnsEveryOpenPageAtOnce() {
        Rig rig;
        // Stays open under the settings page, to show that a switch also reaches pages that are
        // not on top.
        auto* below = rig.open<ShopInfoScreen>(kShopInfoRoute);
        auto* page = rig.push<SettingScreen>(kSettingRoute);
        QCOMPARE(page->appBar()->title(), QStringLiteral("تنظیمات"));
        QCOMPARE(page->layoutDirection(), Qt::RightToLeft);

        // Looked up by its Persian label; after the switch the same row answers only to the
        // English one.
        row<settings_kit::DropListItem>(page, QStringLiteral("زبان برنامه"))->list()->params().onChanged("en");
        settle();
        QCOMPARE(page->appBar()->title(), QStringLiteral("Settings"));
        QCOMPARE(page->layoutDirection(), Qt::LeftToRight);
        QVERIFY(row<settings_kit::DropListItem>(page, QStringLiteral("App Language")));
        QCOMPARE(below->appBar()->title(), QStringLiteral("Shop Detail"));
        QCOMPARE(below->layoutDirection(), Qt::LeftToRight);
        // The page's own values follow the switch too, and these are what leaving writes.
        QCOMPARE(page->values().appLanguage, QStringLiteral("en"));

        page->leave();
        settle();
        QCOMPARE(rig.shop().appLanguage, std::optional<std::string>("en"));
        // The next run starts in Persian; the row shows the language the
        // pages are in, not a stored choice that is not in effect.
        app::LanguageSwitch::apply("fa");
        // The record still holds en while the pages are in Persian again, so the two sources
        // disagree and the row must follow the pages.
        auto* reopened = rig.push<SettingScreen>(kSettingRoute);
        QCOMPARE(reopened->values().appLanguage, QStringLiteral("fa"));
        QCOMPARE(reopened->appBar()->title(), QStringLiteral("تنظیمات"));
    }
};

// The moc include that follows is required because the Q_OBJECT class is declared in this source
// file and not in a header.
TARVO_QTEST(SettingsScreenTest)
#include "settings_screen_test.moc"
