// Renders the settings, currency and shop detail pages at 450, 700 and 1200 wide,
// in Persian and in English; then, in a running window, switches to English on
// the settings page and renders home, the ware list, the bill editor and its
// print panel as they follow.
// Usage: settings_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>
#include <QLabel>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "app/theme/theme.h"
#include "page_kit/settings/drop_list_item.h"
#include "printing/invoice_fixtures.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/bill_screen/panels/print_panel.h"
#include "screens/home_screen/home_routes.h"
#include "common/time/jalali.h"
#include "common/widgets/custom_alert.h"
#include "common/time/record_date.h"
#include "screens/settings_screen/bug_list_screen.h"
#include "screens/settings_screen/setting_screen.h"
#include "screens/settings_screen/storage_manage_screen.h"
#include "screens/settings_screen/settings_routes.h"
#include "screens/ware_screen/ware_routes.h"
#include "screens/ware_screen/ware_setup.h"
#include "shop_records.h"
#include "support/stored_shop.h"
#include "support/screen_fixture.h"
#include "support/screenshot_kit.h"

using namespace settings;

namespace {

// Puts the same shop in both places the pages take it from, the stored record and the users
// holder, so a picture never mixes a filled shop with default values. Call it before opening a
// page.
void fillShop(ScreenFixture& store) {
    model::Shop shop;
    shop.shopName = "فروشگاه لوازم خانگی نیک";
    shop.currencyRates = model::RateMap{{"USD", 620000}, {"EUR", 680000}};
    shop.printer2 = dorv::Map{{"url", dorv::Value("q-epson")}, {"name", dorv::Value("Epson L3110")}};
    // The callback overwrites the whole stored record instead of merging, so fields not set above
    // fall back to the defaults of a new Shop.
    store.data().shop().update([&](model::Shop& stored) { stored = shop; });
    store.users.getData(shop);
}

// Stores twelve entries seven hours apart, the first at 09:05 on 24 March 2024 and the last 77
// hours later, so the log spans several days. The four titles repeat in turn and mix Persian with
// Latin text, which shows both reading directions in one list.
void fillErrorLog(ScreenFixture& store) {
    const QDateTime first(QDate(2024, 3, 24), QTime(9, 5));
    const char* titles[] = {"خطا در ذخیره فاکتور", "SettingScreen - load error", "خطا در حذف کالا",
                            "خطا در ساختن فایل گزارش خطاها"};
    for (int i = 0; i < 12; ++i) {
        const std::string id = "bug-" + std::to_string(i);
        // The builder hands back a pointer to a const record, so it is copied here to make the
        // error text below settable.
        model::Bug bug = *shop_records::bug(id, common::toRecordDate(first.addSecs(3600 * 7 * i)), titles[i % 4]);
        // Entries 0, 3, 6 and 9 get an empty text and the other eight a long one, so the pages are
        // drawn with both.
        bug.errorText = i % 3 ? "cannot write /home/user/Documents/tarvo/db/bill_db.dorv: No space left on device. "
                                "The write was undone and nothing changed."
                              : "";
        store.bugBox.put(id, std::make_shared<const model::Bug>(bug));
    }
}

// The data management page (with a range, then its reset question) and the
// error log (then one entry in full).
void dataPages(const QDir& out, const QString& suffix, int width) {
    // Takes four pictures from one store: the range, the reset question over it, the error log,
    // and one entry opened. The order matters, since each picture starts from the state the one
    // before it left.
    ScreenFixture store;
    fillShop(store);
    fillErrorLog(store);
    // Dated 9 March 2024, so this ware falls inside the range of 1 to 31 March picked below.
    store.wareBox.put("w", shop_records::ware(common::toRecordDate(QDateTime(QDate(2024, 3, 9), QTime(10, 0)))));
    registerSettingsRoutes(store.routes(), {.data = store.data(), .users = store.users});
    app::Navigator& navigator = store.open(kStorageManageRoute, QSize(width, 900));
    auto* storage = qobject_cast<StorageManageScreen*>(navigator.currentPage());
    // The page takes its range in Jalali dates, so the Gregorian bounds are converted first.
    storage->pickRange(common::JalaliRange{common::jalali::fromGregorian(QDate(2024, 3, 1)),
                                           common::jalali::fromGregorian(QDate(2024, 3, 31))});
    screenshots::settle(300);
    screenshots::save(store.window(), out, QStringLiteral("storage") + suffix);
    storage->askReset();
    screenshots::settle(500);
    screenshots::save(store.window(), out, QStringLiteral("storage-reset") + suffix);

    // The question is still open after its picture and has to go before the error log is drawn.
    // findChildren returns a finished list, so dismissing an alert does not disturb the loop.
    for (auto* alert : store.window().findChildren<widgets::CustomAlert*>()) alert->dismiss();
    screenshots::settle(500);
    navigator.replaceAll(kBugListRoute);
    screenshots::settle(300);
    screenshots::save(store.window(), out, QStringLiteral("bugs") + suffix);
    // Counted from zero, row 1 is bug-1 if the oldest comes first and bug-10 if the newest does.
    // Both carry the long error text, so the detail picture has something to show either way.
    qobject_cast<BugListScreen*>(navigator.currentPage())->tapRow(1);
    screenshots::settle(500);
    screenshots::save(store.window(), out, QStringLiteral("bug-detail") + suffix);
}

// Keeps one window and one navigator throughout, so the pictures show pages that were already
// built in Persian as well as pages opened after the switch. Home, settings, wares and the bill
// editor need their routes registered before the window opens.
void englishInTheRunningWindow(const QDir& out, int width) {
    // The previous width ended in English. Persian has to be back before the pages are built,
    // because the language row is found below by its Persian label.
    app::LanguageSwitch::apply("fa");
    const QString suffix = QStringLiteral("-%1").arg(width);
    ScreenFixture store;
    fillShop(store);
    registerSettingsRoutes(store.routes(), {.data = store.data(), .users = store.users});
    // The tour's wait of an hour is far longer than this run, so it does not run out while
    // pictures are taken.
    home::registerHomeRoutes(store.routes(), {.users = store.users, .wares = store.wares, .data = store.data(),
                                              .preference = store.preference(), .tourWait = std::chrono::hours(1)});
    ware::registerWareRoutes(store.routes(), {.groups = store.wares, .data = store.data(), .users = &store.users});
    bill::registerBillRoutes(store.routes(), {.data = store.data(), .users = store.users});
    app::Navigator& navigator = store.open(home::kHomeRoute, QSize(width, 800));
    screenshots::settle(300);
    screenshots::save(store.window(), out, QStringLiteral("switch-home-before") + suffix);

    // Settings is pushed over home rather than replacing it, so the same home page is there to be
    // drawn again after leaving.
    navigator.push(kSettingRoute);
    auto* settings = qobject_cast<SettingScreen*>(navigator.currentPage());
    // Calls the row's change handler directly with "en", as a choice from the list would, without
    // opening the list. If no label matches, nothing switches and the later pictures stay in
    // Persian.
    for (auto* row : settings->findChildren<settings_kit::DropListItem*>())
        if (row->label()->text() == QStringLiteral("زبان برنامه")) row->list()->params().onChanged("en");
    screenshots::settle(300);
    screenshots::save(store.window(), out, QStringLiteral("switch-settings") + suffix);
    settings->leave();
    screenshots::settle(300);
    screenshots::save(store.window(), out, QStringLiteral("switch-home") + suffix);

    navigator.push(ware::kWareListRoute, std::nullopt);
    screenshots::settle(400);
    screenshots::save(store.window(), out, QStringLiteral("switch-wares") + suffix);
    // Takes the ware list off again, so the bill editor opens over home.
    navigator.pop();
    navigator.push(bill::kAddBillRoute, bill::BillEditorArgs{.type = QStringLiteral("sale")});
    screenshots::settle(400);
    screenshots::save(store.window(), out, QStringLiteral("switch-bill") + suffix);
    // The panel prints a ready-made bill of two lines, not what the editor beneath it holds.
    bill::PrintPanel::show(*navigator.currentPage(), invoice_fixtures::twoLineBill(), {store.users});
    screenshots::settle(600);
    screenshots::save(store.window(), out, QStringLiteral("switch-print") + suffix);
}

}  // namespace

// Makes seven pictures for each language and width, then six more for each width of the language
// switch. Fonts and theme are set before a window exists, so the first picture already has them.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "settings_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);

    for (const auto& language : screenshots::kLanguages) {
        for (int width : {450, 700, 1200}) {
            // The language is applied before the store and its pages are made, so their texts are
            // built in it from the start.
            app::LanguageSwitch::apply(language.tag);
            // The suffix keeps runs from overwriting one another: the tag "en" at 700 wide turns
            // "settings" into "settings-en-700".
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // A new store for each language and width, so no page or record carries over. The
            // three routes below share it, while dataPages makes its own.
            ScreenFixture store;
            fillShop(store);
            registerSettingsRoutes(store.routes(), {.data = store.data(), .users = store.users});
            for (const auto& [route, name] : {std::pair{kSettingRoute, "settings"}, std::pair{kCurrencyRoute, "currency"},
                                              std::pair{kShopInfoRoute, "shop-info"}}) {
                store.open(route, QSize(width, 900));
                screenshots::settle(300);
                screenshots::save(store.window(), out, QString::fromLatin1(name) + suffix);
            }
            dataPages(out, suffix, width);
        }
    }
    for (int width : {450, 700, 1200}) englishInTheRunningWindow(out, width);
    app::LanguageSwitch::apply("fa");
    return 0;
}
