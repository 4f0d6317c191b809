#include "analytics_page_rows.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "app/provider/user_provider.h"
#include "app/qt_executor.h"
#include "app/theme/theme.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/material_icon.h"
#include "dorv/dorv_impl.h"
#include "model/iso_date.h"
#include "model/record_adapters.h"
#include "screens/analytics_screen/analytics_routes.h"
#include "screens/analytics_screen/analytics_screen.h"
#include "screens/analytics_screen/parts/range_selector.h"
#include "screens/analytics_screen/parts/sales_line_chart.h"
#include "screens/analytics_screen/services/series_keeper.h"
#include "services/box_names.h"
#include "services/shop_data.h"
#include "verdicts.h"

namespace analytics_bench {

namespace {

using Clock = std::chrono::steady_clock;
using analytics::RangeSelectorState;
constexpr double kOpeningMs = 100;
constexpr double kSwitchMs = 16;
constexpr double kPatienceMs = 60'000;
// The least time an owner takes from seeing the page, or a switch's result, to the next click.
constexpr double kOwnersLookMs = 500;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits as the application's loop waits, until `done` holds; false when it never did.
bool waitFor(const std::function<bool()>& done) {
    const auto start = Clock::now();
    QTimer wake;
    wake.start(10);
    while (!done() && msSince(start) < kPatienceMs)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

template <class Record>
void putAll(dorv::Box<Record> box, const analytics::AnalyticsSnapshot::Keyed<Record>& records) {
    std::vector<std::pair<dorv::Key, dorv::Value>> entries;
    entries.reserve(records.size());
    for (const auto& [key, record] : records) entries.emplace_back(key, dorv::Value(dorv::ObjectPtr(record)));
    box.impl().putAll(entries);
}

// Notes the paints of a widget after the figures it waits for came in.
struct PaintAfter final : QObject {
    bool armed = false, painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && armed) painted = true;
        return false;
    }
};

const char* modeName(RangeSelectorState::Mode mode) {
    switch (mode) {
        case RangeSelectorState::Mode::daily: return "a day";
        case RangeSelectorState::Mode::monthly: return "a month";
        case RangeSelectorState::Mode::custom: return "a free range";
    }
    return "";
}

}  // namespace

bool runPageRows(const analytics::AnalyticsSnapshot& shop, std::size_t wareCount) {
    namespace names = services::box_names;
    QTemporaryDir folder;
    const std::string db = folder.filePath(QStringLiteral("db")).toStdString();
    auto& root = dorv::Dorv();
    root.init(std::make_shared<app::QtExecutor>(qApp));
    model::registerRecordAdapters(root);
    auto bills = root.openBox<model::Bill>(names::kBills, db);
    auto ledgers = root.openBox<model::Ledger>(names::kLedgers, db);
    auto expenses = root.openBox<model::Payment>(names::kExpenses, db);
    auto wares = root.openBox<model::Ware>(names::kWares, db);
    auto shops = root.openBox<model::Shop>(names::kShop, db);
    // The operators the pie names its slices by: without their box each
    // showing would record an error and show its bar, as the application never does.
    auto operators = root.openBox<model::User>(names::kUsers, db);
    putAll(bills, shop.bills);
    putAll(ledgers, shop.ledgers);
    putAll(expenses, shop.expenses);
    analytics::AnalyticsSnapshot::Keyed<model::Ware> stock;
    for (std::size_t i = 0; i < wareCount; ++i) {
        model::Ware ware;
        ware.wareName = "کالا " + std::to_string(i);
        ware.wareID = "w" + std::to_string(i);
        ware.unit = "عدد";
        ware.category = "گروه " + std::to_string(i % 40);
        ware.cost = int64_t(1000 + i % 9000);
        ware.sale = int64_t(1500 + i % 9000);
        ware.quantity = int64_t(i % 50);
        ware.date = model::now();
        stock.emplace_back(dorv::Key(*ware.wareID), std::make_shared<const model::Ware>(std::move(ware)));
    }
    putAll(wares, stock);
    QApplication::processEvents();

    bool met = true;
    {
        const services::ShopData data(root);
        data.wares();  // made while the splash shows
        app::UserProvider users;
        const analytics::AnalyticsSetup setup{.data = data, .users = users, .keeper = analytics::makeSeriesKeeper(data)};
        // As start-up does: the series made on a worker while the splash shows.
        const auto made = Clock::now();
        analytics::startSeriesKeeper(*setup.keeper);
        waitFor([&] { return setup.keeper->series() != nullptr; });
        const double seriesMs = msSince(made);

        // As the application draws itself, its fonts already loaded by the home page the user comes from: its
        // texts and its side bar's icons.
        app::Theme().apply(*qApp);
        {
            QLabel home(QStringLiteral("فروش امروز ۱۲۳٬۴۵۶ ریال"));
            QLabel icon(&home);
            icon.setPixmap(widgets::materialIcon(QStringLiteral("home"), Qt::white).pixmap(24));
            home.show();
            waitFor([&] { return home.isVisible(); });
            QApplication::processEvents();
        }
        std::printf("\nThe analytics page over the store, from the input to the chart and figures painted. Times in "
                    "ms.\n\n");
        PaintAfter chartPainted;
        bool wrongMessage = false;
        const auto start = Clock::now();
        analytics::AnalyticsScreen page(setup);
        // Armed as the figures land: the chart may paint them in the same turn.
        const auto landed = QObject::connect(&page.recompute(), &analytics::AnalyticsRecompute::updated,
                                             [&] { chartPainted.armed = page.showsLineChart(); });
        page.resize(1200, 900);
        page.lineChart()->installEventFilter(&chartPainted);
        page.show();
        auto* empty = page.findChild<widgets::EmptyHolder*>();
        const bool opened = waitFor([&] {
            wrongMessage = wrongMessage || (empty && empty->isVisible());
            chartPainted.armed = page.recompute().result().has_value() && page.showsLineChart();
            return chartPainted.painted;
        });
        const double openMs = msSince(start);
        QObject::disconnect(landed);
        met = bench::limitRow(opened ? "opening to its chart and figures painted" : "opening: NO CHART CAME", openMs,
                              kOpeningMs) && opened;
        std::printf("  %s %s\n", bench::padded("\"not enough data\" shown while computing", 46).c_str(),
                    wrongMessage ? "yes: MISSED" : "no: met");
        met = met && !wrongMessage;

        // Each mode twice, from the one before it, each click after an owner's look at the page: what the page
        // does while it waits for the owner is not in a switch's time, as the owner never waits for it.
        for (int round = 0; round < 2; ++round)
            for (const auto mode : {RangeSelectorState::Mode::daily, RangeSelectorState::Mode::monthly,
                                    RangeSelectorState::Mode::custom}) {
                const auto looked = Clock::now();
                waitFor([&] { return msSince(looked) >= kOwnersLookMs; });
                int updates = 0;
                const auto counted = QObject::connect(&page.recompute(), &analytics::AnalyticsRecompute::updated,
                                                      [&] { ++updates; });
                chartPainted.armed = chartPainted.painted = false;
                const auto switched = Clock::now();
                page.selector()->pressMode(mode);
                const bool came = waitFor([&] {
                    chartPainted.armed = updates > 0 && !page.recompute().isBusy();
                    return chartPainted.painted;
                });
                QObject::disconnect(counted);
                met = bench::limitRow(std::string("mode switched to ") + modeName(mode) + (came ? "" : ": NO REPAINT"),
                                      msSince(switched), kSwitchMs) && came && met;
            }
        std::printf("  (before the opening, untimed: the series made on a worker, %.0f ms, as under the splash)\n",
                    seriesMs);
    }
    for (dorv::BoxImpl* box :
         {&bills.impl(), &ledgers.impl(), &expenses.impl(), &wares.impl(), &shops.impl(), &operators.impl()})
        box->close();
    return met;
}

}  // namespace analytics_bench
