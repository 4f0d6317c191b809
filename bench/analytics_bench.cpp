// The analytics figures over a large shop: the series made from every
// record at the first opening, an opening that finds it kept, a bill saved
// into it and a range change, against SQLite in memory computing the same
// sums with GROUP BY over the same amounts; and the line chart redrawn from
// the recompute's points. Prints one table of median
// times with the ratio and the targets. Then the page itself over a store of
// those records: its opening and its mode switches, until painted.
//   analytics_bench [--scale FACTOR] [--page]   --page: the page's rows alone
#include <malloc.h>
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics_page_rows.h"
#include "common/time/record_date.h"
#include "scale_option.h"
#include "screens/analytics_screen/parts/sales_line_chart.h"
#include "screens/analytics_screen/services/analytics_figures.h"
#include "verdicts.h"

namespace {

using namespace analytics;

constexpr double kRecomputeTargetMs = 100;
constexpr double kRedrawTargetMs = 16;
// An odd count leaves one middle time: the sorted times' index 7 / 2 = 3 has three on either side.
constexpr int kRuns = 7;
const std::vector<std::string> kOperators{"مریم", "رضا", "سارا", "علی", "نرگس"};
const std::vector<std::string> kMethods{"cash", "card", "atm", "cheque", "discount"};

// Runs the work the given number of times, times each run alone and takes the middle of the sorted
// times, so a single slow run does not move the result. The count must be at least 1, since the
// middle is read without an empty check. What the work changes in captured variables carries over
// from run to run.
double medianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

model::DateTime dated(const QDateTime& now, int i, int spread) {
    return common::toRecordDate(now.addSecs(-static_cast<qint64>((i * 7919L) % spread) * 3600));
}

model::Purchase line(int i, const QDateTime& now, int spread) {
    model::Purchase p;
    p.wareName = "کالا";
    p.unit = "عدد";
    p.sale = 10'000.0 + (i % 997) * 125.25;
    p.quantity = int64_t{1 + i % 4};
    if (i % 5 == 0) p.discount = 5.0;
    if (i % 7 == 0) p.tax = int64_t{9};
    if (i % 6) p.userName = kOperators[static_cast<std::size_t>(i) % kOperators.size()];
    if (i % 2) p.deliveryDate = dated(now, i, spread);
    return p;
}

// The date is taken three numbers further on than in a purchase line of the same i, so the two do
// not fall in the same hour.
model::Payment payment(int i, const QDateTime& now, int spread) {
    model::Payment p;
    p.method = kMethods[static_cast<std::size_t>(i) % kMethods.size()];
    p.amount = 5'000.0 + (i % 991) * 37.5;
    p.deliveryDate = dated(now, i + 3, spread);
    return p;
}

// One of the shop's 20,000 customers, as every stored bill and account names one.
model::User customer(int i, const QDateTime& now) {
    model::User person;
    // Bills and accounts share this numbering: bill 5, bill 20,005 and account 5 all name the same
    // customer.
    person.name = "مشتری " + std::to_string(i % 20'000);
    person.userType = "customer";
    person.userId = "c" + std::to_string(i % 20'000);
    person.createDate = common::toRecordDate(now);
    return person;
}

AnalyticsSnapshot makeShop(int bills, int ledgers, int expenses, const QDateTime& now) {
    const int spread = 2 * 365 * 24;  // two years of hours
    AnalyticsSnapshot shop;
    for (int i = 0; i < bills; ++i) {
        model::Bill b;
        b.customer = customer(i, now);
        b.billId = "b" + std::to_string(i);
        b.type = i % 4 ? "sale" : "cost";
        b.billDate = dated(now, i, spread);
        b.purchases = std::vector<model::Purchase>{line(3 * i, now, spread), line(3 * i + 1, now, spread),
                                                   line(3 * i + 2, now, spread)};
        b.payments = std::vector<model::Payment>{payment(2 * i, now, spread), payment(2 * i + 1, now, spread)};
        shop.bills.emplace_back("b" + std::to_string(i), std::make_shared<const model::Bill>(std::move(b)));
    }
    for (int i = 0; i < ledgers; ++i) {
        model::Ledger l;
        l.customer = customer(i, now);
        l.ledgerId = "l" + std::to_string(i);
        l.type = i % 3 ? "customer" : "supplier";
        l.ledgerDate = dated(now, i, spread);
        std::vector<model::Purchase> lines;
        std::vector<model::Payment> payments;
        for (int k = 0; k < 10; ++k) lines.push_back(line(i * 10 + k, now, spread));
        for (int k = 0; k < 5; ++k) payments.push_back(payment(i * 5 + k, now, spread));
        l.purchases = std::move(lines);
        l.payments = std::move(payments);
        shop.ledgers.emplace_back("l" + std::to_string(i), std::make_shared<const model::Ledger>(std::move(l)));
    }
    for (int i = 0; i < expenses; ++i) {
        model::Payment e = payment(i, now, spread);
        e.paymentId = "e" + std::to_string(i);
        // Replaces the method that payment() picked, so the expenses do not spread over the five
        // methods.
        e.method = "other";
        e.type = i % 3 ? "cost" : "sale";
        shop.expenses.emplace_back("e" + std::to_string(i), std::make_shared<const model::Payment>(std::move(e)));
    }
    return shop;
}

// Accepts DONE and ROW beside OK, so one check serves prepare, exec and step alike. The message is
// the connection's latest one, so this has to run before another call on the same connection.
void check(int code, sqlite3* db) {
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// The same amounts as rows (kind, at, value, operator), and what remains of
// each bill and account, indexed by date as a reporting database would keep
// them. Only the queries are timed: SQLite starts with its rows loaded.
class SqliteFigures {
public:
    SqliteFigures(const AnalyticsSeries& series, const AnalyticsSnapshot& shop) {
        check(sqlite3_open(":memory:", &db_), db_);
        exec("CREATE TABLE points(kind INTEGER, at INTEGER, value REAL, operator INTEGER)");
        exec("CREATE TABLE remains(kind INTEGER, value REAL)");
        // One transaction around both tables' rows spares SQLite a commit for each insert.
        exec("BEGIN");
        sqlite3_stmt* insert = nullptr;
        check(sqlite3_prepare_v2(db_, "INSERT INTO points VALUES(?,?,?,?)", -1, &insert, nullptr), db_);
        for (const auto& [day, held] : series.days)
            for (const DayPoint& point : held->points) {
                sqlite3_bind_int(insert, 1, static_cast<int>(point.flow()));
                sqlite3_bind_int64(insert, 2, point.at(day));
                sqlite3_bind_double(insert, 3, point.value);
                sqlite3_bind_int(insert, 4, point.operatorIndex);
                check(sqlite3_step(insert), db_);
                // A stepped statement must be reset before it can be bound again. The old values
                // stay bound after a reset, which does no harm as all four are set anew for each
                // point.
                sqlite3_reset(insert);
            }
        // Finalized before the variable takes the second insert; the lambda below captures it by
        // reference and so uses the new statement.
        sqlite3_finalize(insert);
        check(sqlite3_prepare_v2(db_, "INSERT INTO remains VALUES(?,?)", -1, &insert, nullptr), db_);
        const auto remain = [&](bool sale, double value) {
            sqlite3_bind_int(insert, 1, sale ? 0 : 1);
            sqlite3_bind_double(insert, 2, value);
            check(sqlite3_step(insert), db_);
            sqlite3_reset(insert);
        };
        // The type is dereferenced unchecked, so each bill needs one; makeShop sets it. Kind 0
        // gathers sale bills and accounts that are not a supplier's, kind 1 the rest.
        for (const auto& [key, bill] : shop.bills) remain(*bill->type == "sale", bill->payable().toDouble());
        for (const auto& [key, ledger] : shop.ledgers)
            remain(ledger->type != "supplier", (ledger->ledgerPurchasesSum() - ledger->ledgerPaymentsSum()).toDouble());
        sqlite3_finalize(insert);
        exec("COMMIT");
        // Built after the rows are in, so the inserts do not have to maintain it. Kind comes first
        // because the operator query fixes it and then ranges over the time.
        exec("CREATE INDEX points_at ON points(kind, at)");
        check(sqlite3_prepare_v2(db_, "SELECT kind, SUM(value) FROM points WHERE at > ?1 AND at < ?2 GROUP BY kind", -1,
                                 &byKind_, nullptr),
              db_);
        // The 0 is the integer value of a Flow, as stored from flow() above. Reordering that enum
        // would silently change which points are summed by operator.
        check(sqlite3_prepare_v2(db_,
                                 "SELECT operator, SUM(value) FROM points WHERE kind = 0 AND at > ?1 AND at < ?2 "
                                 "GROUP BY operator",
                                 -1, &byOperator_, nullptr),
              db_);
        check(sqlite3_prepare_v2(db_, "SELECT kind, SUM(value) FROM remains GROUP BY kind", -1, &remains_, nullptr), db_);
    }
    // The statements go first: sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    ~SqliteFigures() {
        sqlite3_finalize(byKind_);
        sqlite3_finalize(byOperator_);
        sqlite3_finalize(remains_);
        sqlite3_close(db_);
    }

    // Steps the three queries to their end and adds up their sums, so SQLite has to produce every
    // group. The total is a checksum, not a shop figure: kind 0 enters once by kind and again by
    // operator. The remains take no range, so an empty range still returns their sum.
    double figures(const TimeRange& range) {
        double total = 0;
        for (auto* statement : {byKind_, byOperator_}) {
            // The queries compare strictly, so a start of 5,000 lets in 4,001 and leaves out
            // 4,000.
            sqlite3_bind_int64(statement, 1, range.start - 1000);
            sqlite3_bind_int64(statement, 2, range.end + 1000);
            while (sqlite3_step(statement) == SQLITE_ROW) total += sqlite3_column_double(statement, 1);
            sqlite3_reset(statement);
        }
        while (sqlite3_step(remains_) == SQLITE_ROW) total += sqlite3_column_double(remains_, 1);
        sqlite3_reset(remains_);
        return total;
    }

private:
    void exec(const char* sql) { check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), db_); }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* byKind_ = nullptr;
    sqlite3_stmt* byOperator_ = nullptr;
    sqlite3_stmt* remains_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    bool pageOnly = false;
    // Recognised only as the last argument, and taken off the count so that parseScale does not
    // meet it.
    if (argc > 1 && std::string(argv[argc - 1]) == "--page") {
        pageOnly = true;
        --argc;
    }
    const double factor = parseScale(argc, argv, "analytics_bench", 10);
    // Has to precede the QApplication, which chooses its platform when constructed. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::flushEachLine();
    bench::printMachineLoad("start");
    // At least 1, however small the factor: the save workload takes a remainder by the number of
    // bills, which must not be zero.
    const auto scaled = [factor](int n) { return std::max(1, static_cast<int>(n * factor)); };
    const int bills = scaled(100'000), ledgers = scaled(2'000), expenses = scaled(20'000);
    // Read once, so the records and the year's range share one end. The dates reach back two
    // years, so about half of them fall within the year.
    const QDateTime now = QDateTime::currentDateTime();
    const AnalyticsSnapshot shop = makeShop(bills, ledgers, expenses, now);
    const TimeRange year = TimeRange::of(now.addDays(-365), now);
    if (pageOnly) {
        std::printf("analytics over %d bills, %d book accounts, %d other expenses\n", bills, ledgers, expenses);
        const bool met = analytics_bench::runPageRows(shop, static_cast<std::size_t>(scaled(100'000)));
        bench::printMachineLoad("end");
        return met ? 0 : 1;
    }

    // Each timed figure is added here and printed at the end, so the compiler cannot drop the work
    // as unused.
    double checksum = 0;
    std::shared_ptr<const AnalyticsSeries> series;
    // The first opening of the page in a session reads every record.
    SeriesBook book;
    // Each run starts from the whole shop again; the last run's book and series serve the
    // workloads below.
    const double firstMs = medianMs(kRuns, [&] {
        book = SeriesBook::of(shop);
        series = book.series();
        checksum += figuresIn(*series, year).saleSum;
    });
    // Every later opening finds the series kept: the figures alone (the lines are read from it as drawn).
    const double openMs = medianMs(kRuns, [&] { checksum += figuresIn(*series, year).saleSum; });
    // A bill saved while the page is open: the kept series takes it in and
    // the figures follow.
    int saved = 0;
    const double saveMs = medianMs(kRuns, [&] {
        // Seven saves over 100,000 bills touch seven different ones: 0, 7,919, 15,838 and so on to
        // 47,514. The bill is copied because the shop's records are const and shared; the copy
        // goes into the book under the same key, and the shop keeps the original.
        const auto& [key, bill] = shop.bills[static_cast<std::size_t>(saved++ * 7919) % shop.bills.size()];
        model::Bill changed = *bill;
        changed.billDate = common::toRecordDate(now);
        book.put(key, std::make_shared<const model::Bill>(std::move(changed)));
        const auto kept = book.series();
        checksum += figuresIn(*kept, year).saleSum;
    });
    // Taken again after the saves, so the range change, SQLite's rows and the chart all work from
    // the same points.
    series = book.series();
    // What the kept series costs the process for as long as the shop is open.
    const std::size_t heapBefore = mallinfo2().uordblks;
    // Must outlive the second reading: the difference then counts what a finished book holds,
    // without the scratch memory already freed while it was made.
    const auto held = std::make_unique<SeriesBook>(SeriesBook::of(shop));
    const double heldMb = static_cast<double>(mallinfo2().uordblks - heapBefore) / 1e6;
    const double rangeMs = medianMs(kRuns, [&] { checksum += figuresIn(*series, year).saleSum; });

    SqliteFigures sqlite(*series, shop);
    const double sqliteMs = medianMs(kRuns, [&] { checksum += sqlite.figures(year); });

    SalesLineChart chart;
    chart.resize(800, 480);
    chart.show();
    // Handles the events that showing the chart queued, so the first timed redraw does not pay for
    // them.
    QApplication::processEvents();
    QImage canvas(chart.size(), QImage::Format_ARGB32_Premultiplied);
    // render() paints at once into the image, so the time covers the painting without waiting for
    // the event loop. The painter ends with each run, as an image takes one painter at a time.
    const double redrawMs = medianMs(kRuns, [&] {
        chart.showLines(series, year);
        QPainter painter(&canvas);
        chart.render(&painter);
    });

    std::printf("analytics over %d bills, %d book accounts, %d other expenses (%zu sale points, %zu income points)\n",
                bills, ledgers, expenses, series->pointsOf(Flow::sales).size(), series->pointsOf(Flow::income).size());
    std::printf("%-44s %12s %12s %8s  %s\n", "workload", "ours ms", "SQLite ms", "ratio", "targets");
    // Made on a worker once a session, while start-up's splash shows: no target of its own.
    std::printf("%-44s %12.2f %12s %8s  %s\n", "series made: every record read", firstMs, "-", "-",
                "(on a worker at start-up, once a session)");
    // The ratio is SQLite's time over ours, so above 1 means ours is faster: 4 ms against 10 ms
    // prints 2.50x.
    std::printf("%-44s %12.2f %12.2f %7.2fx  %s; %s\n", "opening: kept series to every figure of a year", openMs,
                sqliteMs, sqliteMs / openMs, bench::withinMs(openMs, kRecomputeTargetMs).c_str(),
                bench::against(openMs, sqliteMs, "SQLite").c_str());
    std::printf("%-44s %12.2f %12.2f %7.2fx  %s\n", "a bill saved: series and figures", saveMs, sqliteMs,
                sqliteMs / saveMs, bench::withinMs(saveMs, kRecomputeTargetMs).c_str());
    // Back from megabytes of a million bytes: 61 MB over 122,000 records would print 500 bytes.
    std::printf("%-44s %12.1f %12s %8s  %.0f bytes a record\n", "series held in memory (MB)", heldMb, "-", "-",
                heldMb * 1e6 / static_cast<double>(bills + ledgers + expenses));
    std::printf("%-44s %12.2f %12.2f %7.2fx  %s\n", "range change: the figures of another range", rangeMs, sqliteMs,
                sqliteMs / rangeMs, bench::against(rangeMs, sqliteMs, "SQLite").c_str());
    std::printf("%-44s %12.2f %12s %8s  %s\n", "line chart redrawn after a recompute", redrawMs, "-", "-",
                bench::withinMs(redrawMs, kRedrawTargetMs).c_str());
    std::printf("(targets: an opening and a save within %.0f ms and at least as fast as SQLite's GROUP BY over rows already "
                "loaded; redraw within %.0f ms; checksum %.0f)\n",
                kRecomputeTargetMs, kRedrawTargetMs, checksum);
    const bool pageMet = analytics_bench::runPageRows(shop, static_cast<std::size_t>(scaled(100'000)));
    bench::printMachineLoad("end");
    // The exit code follows the page's targets alone; the verdicts in the table above are printed
    // without affecting it.
    return pageMet ? 0 : 1;
}
