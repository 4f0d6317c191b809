// Renders the analytics screen at 450, 500, 700 and 1200 wide, in Persian and in
// English: without enough data, and with a shop's year of sales in the free,
// daily and monthly modes.
// Usage: analytics_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <random>

#include "analytics_fixtures.h"
#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "screens/analytics_screen/analytics_routes.h"
#include "screens/analytics_screen/analytics_screen.h"
#include "screens/analytics_screen/parts/range_selector.h"
#include "support/screen_fixture.h"
#include "support/screenshot_kit.h"

using namespace analytics;
using namespace fixtures;

namespace {

// The sales are dated back from this moment and the page's clock returns it too, so the daily and
// monthly modes look at the days on which the sales end.
const QDateTime kNow = jalaliTime(1403, 9, 18, 17, 40);

// A year of sales by three operators and by none, with payments and expenses.
// One operator's name holds markup, which the pie shows as it was typed.
void fill(ScreenFixture& store) {
    // The fixed seed restarts the same prices for each store filled in a run, so the pictures
    // differ by language, width and mode but not by data.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> price(20, 900);
    const std::vector<std::optional<std::string>> operators{"مریم", "رضا", "<b>سارا</b>", std::nullopt};
    for (int day = 0; day < 360; day += 2) {
        // The hour moves back by day % 9, from 17:40 at day 0 to 09:40 at day 8, so a sale never
        // slips into the day before.
        const QDateTime when = kNow.addDays(-day).addSecs(-3600 * (day % 9));
        const double amount = price(random) * 10000.0;
        // Days go up in twos, so day / 2 numbers the sales and lets the four entries take turns.
        // Indexing by day itself would reach only entries 0 and 2.
        const auto& who = operators[static_cast<std::size_t>(day / 2) % operators.size()];
        // The two payments cover 90% of the line and leave a debt on each sale: of 500,000,
        // 400,000 and 50,000 are paid and 50,000 stays open.
        model::Bill sale = bill("sale", when, {line(amount, when, who)},
                                {payment(day % 3 ? "cash" : "card", amount * 0.8, when), payment("atm", amount * 0.1, when)});
        store.billBox.put("s" + std::to_string(day), std::make_shared<const model::Bill>(sale));
        if (day % 10 == 0) {
            // This bill is for twice the sale's amount and the cheque pays half of it, so money
            // owed to suppliers has a figure too.
            model::Bill cost = bill("cost", when, {line(amount * 2, when)}, {payment("cheque", amount, when)});
            store.billBox.put("c" + std::to_string(day), std::make_shared<const model::Bill>(cost));
            // Within these tenth days the kind alternates: day 10 gives "cost", day 20 gives
            // "sale".
            store.expenseBox.put("e" + std::to_string(day),
                                 std::make_shared<const model::Payment>(entry(day % 20 ? "cost" : "sale", amount / 4, when)));
        }
    }
    // The account keeps 2,500,000 open: 3,500,000 taken less 1,000,000 paid.
    model::Ledger account = ledger("customer", kNow.addDays(-40), {line(3'500'000, kNow.addDays(-12), "رضا")},
                                   {payment("cash", 1'000'000, kNow.addDays(-5))});
    account.ledgerId = "l1";
    store.ledgerBox.put("l1", std::make_shared<const model::Ledger>(account));
    for (int i = 0; i < 40; ++i) {
        model::Ware ware;
        ware.wareID = "w" + std::to_string(i);
        ware.wareName = "کالا " + std::to_string(i);
        ware.unit = "عدد";
        ware.category = "چای";
        ware.quantity = int64_t{5 + i % 12};
        ware.cost = int64_t{90'000};
        ware.sale = int64_t{120'000 + 5'000 * i};
        ware.date = at(kNow.addDays(-100));
        store.wareBox.put(*ware.wareID, std::make_shared<const model::Ware>(ware));
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("TZ", "Asia/Tehran");
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "analytics_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);

    for (const auto& language : screenshots::kLanguages) {
        // Language and direction are set before the fixtures below exist, so their widgets are
        // created with both already in force.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran) : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (int width : {450, 500, 700, 1200}) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            {
                // The inner block ends this shop before the filled one is built, so the two never
                // exist together.
                ScreenFixture empty;
                registerAnalyticsRoutes(empty.routes(), {empty.data(), empty.users, [] { return kNow; }});
                empty.open(kAnalyticsRoute, QSize(width, 900));
                screenshots::settle(300);
                screenshots::save(empty.window(), out, QStringLiteral("analytics-empty") + suffix);
            }
            ScreenFixture store;
            fill(store);
            registerAnalyticsRoutes(store.routes(), {store.data(), store.users, [] { return kNow; }});
            store.open(kAnalyticsRoute, QSize(width, 900));
            auto& page = *qobject_cast<AnalyticsScreen*>(store.navigator().currentPage());
            screenshots::settle(600);
            // No mode has been pressed yet, so this is the free range the page opens with.
            screenshots::save(store.window(), out, QStringLiteral("analytics-custom") + suffix);
            auto* scroll = page.findChild<QScrollArea*>()->verticalScrollBar();
            scroll->setValue(scroll->maximum());
            screenshots::settle(200);
            screenshots::save(store.window(), out, QStringLiteral("analytics-custom-bottom") + suffix);
            // Back to the top, or the monthly and daily pictures would start from the scrolled
            // position.
            scroll->setValue(0);
            page.selector()->pressMode(RangeSelectorState::Mode::monthly);
            screenshots::settle(400);
            screenshots::save(store.window(), out, QStringLiteral("analytics-monthly") + suffix);
            // The only sale of this day is the one of day 0, which stands at kNow, the very end of
            // the daily span.
            page.selector()->pressMode(RangeSelectorState::Mode::daily);
            screenshots::settle(400);
            screenshots::save(store.window(), out, QStringLiteral("analytics-daily") + suffix);
        }
    }
    return 0;
}
