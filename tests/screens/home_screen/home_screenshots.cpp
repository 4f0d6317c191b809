// Renders the home page at four window widths, in Persian and in English:
// plain, with the side bar open, with the guided tour, with a chosen card
// beside its list in the panel, with a list refused by
// the role check, the current-user dialog and the help chip's dialog.
// Usage: home_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>
#include <QDir>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "home_page.h"
#include "screens/home_screen/coach_mark.h"
#include "page_kit/controls/guide_button.h"
#include "screens/home_screen/home_cards.h"
#include "screens/home_screen/tour_overlay.h"
#include "screens/home_screen/side_bar/side_bar_drawer.h"
#include "support/screenshot_kit.h"

namespace {

// Runs the events several times before the grab, since one round of layout can post further work
// and a single pass could catch a half-settled window. The .png ending added here also selects the
// image format.
void save(QWidget& window, const QDir& out, const QString& name) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    window.grab().save(out.filePath(name + QStringLiteral(".png")));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "home_screenshots");
    // Applied before the first widget is built, so the pictures share one style from the start.
    app::Theme().apply(application);

    for (const auto& [locale, tag] : {std::pair{QLocale(QLocale::Persian, QLocale::Iran), "fa"},
                                      std::pair{QLocale(QLocale::English), "en"}}) {
        app::AppLocalizations::setLocale(locale);
        // Set together with the locale and before the fixture is built: right to left for Persian,
        // left to right for English.
        QApplication::setLayoutDirection(locale.textDirection());
        for (int width : {450, 500, 700, 1200}) {
            // Goes at the end of each file name of this round: Persian at 450 wide gives
            // "-fa-450", and so "home-fa-450.png".
            const QString suffix = QStringLiteral("-%1-%2").arg(tag).arg(width);
            // A new fixture for each width keeps a chosen card or a refused role out of the next
            // round.
            ScreenFixture store;
            // Added as unseen, which the carousel and the side bar's badge need in order to show.
            store.addNotice("n1", false);
            store.users.getData([] {
                model::Shop shop;
                shop.shopName = "فروشگاه لوازم خانگی نیک";
                return shop;
            }());
            home::HomeScreen& page = openHome(store, width);
            save(store.window(), out, QStringLiteral("home") + suffix);

            page.openSideBar();
            save(store.window(), out, QStringLiteral("sidebar") + suffix);
            page.drawer()->closeDrawer();

            // The preference is unset, so no tour starts by itself and it is shown by hand.
            page.coachMark().initTarget();
            page.coachMark().show();
            save(store.window(), out, QStringLiteral("tour") + suffix);
            // Two steps on from the first card is the third, hence "tour3" below.
            page.coachMark().overlay()->next();
            page.coachMark().overlay()->next();
            save(store.window(), out, QStringLiteral("tour3") + suffix);
            page.coachMark().overlay()->finish();

            if (width == 500 || width == 1200) {
                page.cards()->cardFor(2)->click();
                save(store.window(), out, QStringLiteral("chosen") + suffix);
                page.cards()->cardFor(4)->click();
                save(store.window(), out, QStringLiteral("chosen-small") + suffix);
            }
            // With the panel the refusal is drawn over the list, without it as a dialog, so 1200
            // and 450 give a picture of each form.
            if (width != 500) {
                store.signInDenied({QStringLiteral("/billListScreen")});
                page.cards()->cardFor(1)->click();
                save(store.window(), out, QStringLiteral("denied") + suffix);
            }
            page.openActiveUser();
            save(store.window(), out, QStringLiteral("user") + suffix);
        }
        // The help chip needs no home page, so it gets a bare window, once per language instead of
        // once per width.
        QWidget chipWindow;
        chipWindow.resize(700, 500);
        auto* guide = new widgets::GuideButton({.title = QStringLiteral("راهنما"),
                                             .helpText = QStringLiteral("در این بخش قالب چاپ فاکتور و چاپگر پیش\u200cفرض را "
                                                                        "انتخاب کنید. تغییرات پس از ذخیره در همه فاکتورها "
                                                                        "به کار می\u200cرود.")},
                                            &chipWindow);
        guide->setGeometry(0, 20, 700, 30);
        chipWindow.show();
        save(chipWindow, out, QStringLiteral("guide-chip-%1").arg(tag));
        guide->openHelp();
        save(chipWindow, out, QStringLiteral("guide-dialog-%1").arg(tag));
    }
    return 0;
}
