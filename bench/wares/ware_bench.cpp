// Filters and sorts generated ware lists as every ware list and picker does
// on each keystroke (the positions of the passing wares, which a list model
// keeps), and the same over SQLite in memory, and prints one table
// of times with their ratio.
//
//   ware_bench [--quick]     --quick runs 1,000 and 10,000 wares
//   ware_bench --list        only the ware list page over 100,000 wares
//   ware_bench --bulk        only the bulk edit and custom-order saves over 100,000 wares
//
// Then the ware list page itself over a store of generated wares, and the
// bulk edit and custom-order saves over such a store.

#include <QApplication>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/startup/huge_pages.h"
#include "bulk_rows.h"
#include "generated_wares.h"
#include "save_stages.h"
#include "sqlite_ware_filter.h"
#include "verdicts.h"
#include "ware_list_rows.h"

namespace {

using bench::padded;
using ware::WareQuery;
using ware::WareTools;
namespace Key = ware::WareSortKey;

// One seed for both sizes, so a run can be compared with another of the same build.
constexpr uint64_t kSeed = 20261214;
// The limit the slowest filter is judged by in the printed summary; it does not change the exit
// code.
constexpr double kKeystrokeMs = 16;

struct Workload {
    const char* title;
    WareQuery query;
};

// Fields not named keep the query's defaults. The named ones must stand in the order WareQuery
// declares them, or the initialisers do not compile. The group and tag are spelled as the
// generator writes them, and the miss is a text it never produces, so no ware passes there.
std::vector<Workload> workloads() {
    return {
        {"sort: modified date", {.sortKey = Key::modifiedDate}},
        {"sort: created date", {.sortKey = Key::createdDate}},
        {"sort: name", {.sortKey = Key::name}},
        {"sort: quantity", {.sortKey = Key::quantity}},
        {"sort: custom", {.sortKey = Key::custom}},
        {"sort: price", {.sortKey = Key::price}},
        {"sort: name, reversed", {.sortKey = Key::name, .reversed = true}},
        {"sort: modified date, reversed", {.sortKey = Key::modifiedDate, .reversed = true}},
        {"search 1 letter: a", {.search = "a"}},
        {"search 1 letter: ر", {.search = QStringLiteral("ر")}},
        {"search 5 letters: table", {.search = "table", .sortKey = Key::name}},
        {"search 5 letters: ماکار", {.search = QStringLiteral("ماکار"), .sortKey = Key::price}},
        {"search miss: qxzqv", {.search = "qxzqv"}},
        {"group, tag and 1 letter", {.search = QStringLiteral("ر"), .group = QStringLiteral("گروه 7"), .tags = QStringList{"tag3"}}},
    };
}

double millisOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The median of several runs, after one run that is not counted.
double medianMillis(int runs, const std::function<void()>& work) {
    // Takes the cost of first use, such as cold caches, out of the counted times. The work
    // therefore runs runs + 1 times and must bear being repeated.
    work();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(millisOf(work));
    // Only the middle element needs to be in its place, so a full sort is not needed. With 7 runs
    // that is index 3, with three times below it and three above. runs must be at least 1.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[std::size_t(runs / 2)];
}

std::string grouped(std::size_t n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 100000 has six, so one comes
        // before index 3 and gives 100,000. The test for i keeps it from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void row(std::size_t n, const std::string& title, double ours, double sqlite, std::size_t count) {
    // A printf width counts bytes, and a Persian letter takes two in UTF-8, so the title gets its
    // width from padded instead. The ratio is SQLite's time over ours: 8 ms against 2 ms prints
    // 4.0x.
    std::printf("%9s  %s %9.2f %10.2f %8.1fx %9s\n", grouped(n).c_str(), padded(title, 32).c_str(), ours, sqlite,
                sqlite / ours, grouped(count).c_str());
}

// Gathered over all sizes of a run. The lowest ratio starts at 1e9 so that the first measured one
// takes its place, and sameAnswers goes from true to false but never back.
struct Verdict {
    double worstKeystroke100k = 0;
    double lowestRatio = 1e9;
    bool sameAnswers = true;
};

// Both sides get the same list, so a position means the same ware in both answers. The preparation
// row is printed but does not enter the lowest ratio.
void runSize(std::size_t n, Verdict& verdict) {
    const ware::WareList all = ware_bench::generatedWares(n, kSeed);
    // Fewer runs for the large size, to keep the whole time down; both counts are odd, so the
    // median is a measured time.
    const int runs = n >= 100'000 ? 7 : 21;

    // Once per box change: the texts normalised and every order worked out.
    std::unique_ptr<ware::PreparedWares> prepared;
    // The last of the four runs leaves the prepared wares that the workloads below use. The
    // earlier ones are freed inside the timed work when the new one is assigned, and the same goes
    // for SQLite.
    const double prepareOurs = medianMillis(3, [&] {
        prepared = std::make_unique<ware::PreparedWares>(all);
        // One query for each sort key, so the cost of working out the orders falls in this row and
        // not in the workloads.
        for (const QString& key : Key::all) WareTools::filterPositions(*prepared, {.search = "-", .sortKey = key});
    });
    std::unique_ptr<ware_bench::SqliteWareFilter> sqlite;
    const double prepareSqlite = medianMillis(3, [&] { sqlite = std::make_unique<ware_bench::SqliteWareFilter>(all); });
    row(n, "prepare (once per box change)", prepareOurs, prepareSqlite, n);

    for (const auto& [title, query] : workloads()) {
        std::vector<uint32_t> ours, reference;
        const double oursMs = medianMillis(runs, [&] { ours = WareTools::filterPositions(*prepared, query); });
        const double sqliteMs = medianMillis(runs, [&] { reference = sqlite->filterPositions(query); });
        // Compares the positions in order, so the same wares with a tie broken differently also
        // count as a difference. The run goes on, and the exit code tells of it at the end.
        if (ours != reference) {
            verdict.sameAnswers = false;
            std::printf("  !! %s: the two answers differ (%zu and %zu wares)\n", title, ours.size(), reference.size());
        }
        row(n, title, oursMs, sqliteMs, ours.size());
        verdict.lowestRatio = std::min(verdict.lowestRatio, sqliteMs / oursMs);
        if (n >= 100'000) verdict.worstKeystroke100k = std::max(verdict.worstKeystroke100k, oursMs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The application runs a shop of 100,000 wares with its heap on huge
    // pages; the bench runs as it does.
    app::runWithHeapOnHugePages(argv, app::kHugePagesFromBytes);
    // Set before QApplication is created, which reads it then. A platform chosen in the
    // environment is kept; otherwise the bench runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::flushEachLine();
    QApplication application(argc, argv);
    // Only the first argument is read, so the modes cannot be combined and anything after it is
    // ignored.
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const bool listOnly = argc > 1 && std::strcmp(argv[1], "--list") == 0;
    const bool bulkOnly = argc > 1 && std::strcmp(argv[1], "--bulk") == 0;
    if (argc > 1 && !quick && !listOnly && !bulkOnly) {
        std::fprintf(stderr, "usage: ware_bench [--quick | --list | --bulk]\n");
        // 2 stands for a wrong call, apart from the 1 of a missed target or differing answers.
        return 2;
    }
    bench::printMachineLoad("start");
    std::printf("[heap on huge pages as the application runs a large shop: %s]\n",
                app::tunablesWithHugePages(std::getenv("GLIBC_TUNABLES")) ? "no" : "yes");
    if (listOnly) {
        const bool met = ware_bench::runListScreenRows(100'000);
        bench::printMachineLoad("end");
        return met ? 0 : 1;
    }
    if (bulkOnly) {
        // The stages only print; the result of this mode comes from the bulk rows alone.
        ware_bench::printCustomOrderStages(100'000);
        return ware_bench::runBulkRows(100'000) ? 0 : 1;
    }
    std::printf("Ware lists: WareTools::filterPositions over wares prepared once per box change, against SQLite in\n"
                "memory (normalised texts, an index per order, the group and the tags). Median times in ms;\n"
                "ratio = SQLite / ours, above 1x means faster than SQLite.\n\n");
    std::printf("%9s  %s %9s %10s %9s %9s\n", "wares", padded("workload", 32).c_str(), "ours", "SQLite", "ratio",
                "passing");
    Verdict verdict;
    // The small size runs first in both modes. A quick run stops at 10,000, so worstKeystroke100k
    // stays 0 there and its line is not printed.
    for (const std::size_t n : quick ? std::vector<std::size_t>{1'000, 10'000} : std::vector<std::size_t>{10'000, 100'000})
        runSize(n, verdict);
    std::printf("\nSame answers as SQLite: %s\n", verdict.sameAnswers ? "yes" : "NO");
    std::printf("Lowest ratio: %.2fx against SQLite: %s\n", verdict.lowestRatio,
                bench::verdict(verdict.lowestRatio).c_str());
    if (!quick)
        std::printf("Slowest filter alone over 100,000 wares (the page's keys are timed below): %.2f ms: %s\n",
                    verdict.worstKeystroke100k, bench::withinMs(verdict.worstKeystroke100k, kKeystrokeMs).c_str());
    // The results are kept in variables, so every part runs and prints even when an earlier one
    // has missed its target.
    const bool listMet = ware_bench::runListScreenRows(quick ? 10'000 : 100'000);
    ware_bench::printCustomOrderStages(quick ? 10'000 : 100'000);
    const bool bulkMet = ware_bench::runBulkRows(quick ? 10'000 : 100'000);
    bench::printMachineLoad("end");
    // The lowest ratio and the slowest filter are reported only; they do not make the run fail.
    return verdict.sameAnswers && listMet && bulkMet ? 0 : 1;
}
