// The bills' save, numbering and search over a shop of 100,000 wares and
// 100,000 bills, with SQLite doing the same search and sort in memory; then
// the ware picker over those wares. Saves and keys are timed as the user
// waits for them: with the bill list open, from the input to its repaint.
//
//   bills_bench [--scale FACTOR] [--picker | --list]   FACTOR 0.1 gives a quick run; --picker runs the pickers'
//       rows alone, --list the bill list page's rows (its opening, sorts and keys) and then the pickers'

#include <QApplication>
#include <QListView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "app/provider/user_provider.h"
#include "bill_data.h"
#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "model/shop.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "picker_rows.h"
#include "put_in_chunks.h"
#include "screens/bill_screen/bill_list_screen.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/bill_screen/services/bill_saver.h"
#include "screens/bill_screen/parts/bill_list_model.h"
#include "screens/bill_screen/parts/shared_bills.h"
#include "screens/bill_screen/shared/services/bill_tools.h"
#include "screens/bill_screen/services/prepared_bills.h"
#include "sqlite_bill_search.h"
#include "services/shop_data.h"
#include "temp_folder.h"
#include "until_painted.h"
#include "verdicts.h"

namespace {

using namespace bench;
namespace labels = bill::sort_labels;

constexpr uint64_t kSeed = 20261214;
constexpr int kRuns = 5;

struct Options {
    double factor = 1;
    bool pickerOnly = false;
    bool listOnly = false;  // the bill list page's opening, sorts and keys, then the pickers
};

Options parseOptions(int argc, char** argv) {
    Options options;
    double& factor = options.factor;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--scale" && i + 1 < argc) {
            factor = std::strtod(argv[++i], nullptr);
        } else if (arg == "--picker") {
            options.pickerOnly = true;
        } else if (arg == "--list") {
            options.listOnly = true;
        } else {
            std::cerr << "usage: bills_bench [--scale FACTOR] [--picker | --list]\n";
            std::exit(arg == "--help" ? 0 : 2);
        }
    }
    if (!(factor > 0 && factor <= 10)) {
        std::cerr << "bills_bench: --scale takes a factor above 0 and at most 10\n";
        std::exit(2);
    }
    return options;
}

// The median of a few runs, in milliseconds.
double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// `untimed` runs before each run, outside its time.
double medianMs(const std::function<void()>& work, const std::function<void()>& untimed = {}) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        if (untimed) untimed();
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return median(std::move(times));
}

// The median of runs each timed by `timed` itself (until a repaint).
double medianOf(const std::function<double()>& timed) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) times.push_back(timed());
    return median(std::move(times));
}

void row(const std::string& workload, double ms, const std::string& written, double referenceMs,
         const std::string& target) {
    char line[256];
    const std::string ref = referenceMs > 0 ? std::to_string(referenceMs).substr(0, 7) : "";
    const std::string ratio = referenceMs > 0 ? std::to_string(referenceMs / ms).substr(0, 5) + "x" : "";
    std::snprintf(line, sizeof line, "| %s | %9.2f | %7s | %9s | %7s | %-22s |\n", padded(workload, 52).c_str(), ms,
                  written.c_str(), ref.c_str(), ratio.c_str(), target.c_str());
    std::cout << line;
}


std::vector<std::string> idsOf(const std::vector<bill::BillSearch::BillPtr>& bills) {
    std::vector<std::string> ids;
    for (const auto& b : bills) ids.push_back(*b->billId);
    return ids;
}

// The bill list page made and shown: the time to its first paint, and to the
// first paint that shows rows (a large shop's bills are prepared on a worker
// meanwhile). The page is left open.
struct PageOpening {
    double firstPaintMs = 0;
    double rowsPaintedMs = 0;
};

PageOpening openPage(bill::BillListScreen& page) {
    using Clock = std::chrono::steady_clock;
    struct Watch final : QObject {
        Clock::time_point start = Clock::now();
        const bill::BillListScreen* page = nullptr;
        PageOpening times;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::Paint) return false;
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (times.firstPaintMs == 0) times.firstPaintMs = ms;
            if (times.rowsPaintedMs == 0 && page->model()->rowCount() > 0) times.rowsPaintedMs = ms;
            return false;
        }
    } watch;
    watch.page = &page;
    QWidget& listed = *page.listView()->viewport();
    listed.installEventFilter(&watch);
    page.resize(1200, 900);
    page.show();
    QTimer wake;
    wake.start(10);
    while (watch.times.rowsPaintedMs == 0 && std::chrono::duration<double>(Clock::now() - watch.start).count() < 60)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    listed.removeEventFilter(&watch);
    return watch.times;
}

}  // namespace

// What the bill list does when it opens: the box's bills prepared, the sale
// bills in the starting order, and the texts of the rows a window shows.
std::size_t openList(const services::RecordBox<model::Bill>& box, bill::BillListModel& model) {
    const bill::PreparedBills prepared(bill::scanOf(box));
    model.setBills(prepared.matching(QString(), labels::kModifiedDate, bill::kSaleType),
                   [](const std::string&) { return false; });
    std::size_t painted = 0;
    for (int row = 0; row < std::min(15, model.rowCount()); ++row)
        for (int role = Qt::DisplayRole; role <= Qt::UserRole + 270; ++role)
            painted += model.data(model.index(row), role).isValid();
    return painted;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    flushEachLine();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const Options options = parseOptions(argc, argv);
    const double factor = options.factor;
    const auto scaled = [factor](std::size_t n) { return std::max<std::size_t>(1, std::size_t(double(n) * factor)); };
    try {
        const TempFolder folder("bills-bench-");
        dorv::DorvImpl root;
        const auto store = std::make_shared<CountingExecutor>();
        root.init(store);
        model::registerRecordAdapters(root);
        root.openBox<model::Ware>("ware_db", folder.path());
        root.openBox<model::Bill>("bill_db", folder.path());
        root.openBox<model::Shop>("shop_db", folder.path());
        const auto boxes = bill::BillBoxes::of(services::Boxes(root));

        BillData data(kSeed);
        const auto wares = data.wares(scaled(100'000));
        // The list's rows over bills of a real large shop's 5 or 6 lines; the other rows over 1 to 5 as before.
        const auto allBills = options.listOnly ? data.bills(scaled(100'000), wares, 5, 6) : data.bills(scaled(100'000), wares);
        std::cerr << "Storing " << wares.size() << " wares and " << allBills.size() << " bills in " << folder.path()
                  << "\n";
        putInChunks<model::Ware>(boxes.wares, wares, [](const model::Ware& w) { return *w.wareID; });
        putInChunks<model::Bill>(boxes.bills, allBills, [](const model::Bill& b) { return *b.billId; });

        while (!store->idle()) QApplication::processEvents();
        const services::ShopData shop(root);
        app::UserProvider users;
        const bill::BillSetup setup{.data = shop,
                                    .users = users,
                                    .wares = bill::makePreparedWares(shop),
                                    .bills = bill::makeSharedBills(shop)};

        printMachineLoad("start");
        if (options.pickerOnly) {
            const bool met = runPickerRows(setup, *store);
            printMachineLoad("end");
            return met ? 0 : 1;
        }
        std::cout << "bills: " << wares.size() << " wares, " << allBills.size() << " bills; median of " << kRuns
                  << " runs; ratio = SQLite time / tarvo time\n\n";
        std::cout << "| workload                                             |  tarvo ms | written | SQLite ms |   ratio | target                 |\n"
                     "|------------------------------------------------------|-----------|---------|-----------|---------|------------------------|\n";

        // A list opened before the run's bills were prepared (as one opened
        // during start-up would be) prepares them on a worker; afterwards
        // every opening finds them prepared, as start-up leaves them.
        double unpreparedRowsMs = 0;
        {
            bill::BillSetup unprepared = setup;
            unprepared.bills = bill::makeSharedBills(shop);
            const auto start = std::chrono::steady_clock::now();
            bill::BillListScreen early(std::nullopt, unprepared);
            const double made = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            unpreparedRowsMs = made + openPage(early).rowsPaintedMs;
        }
        setup.bills->prepare();
        while (setup.bills->isPreparing()) QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);

        // The bill list open beside the saves, as in the shop: each save is
        // timed with the store's flush, the change events and the list's
        // rebuild it causes, until the list repainted.
        const auto opening = std::chrono::steady_clock::now();
        bill::BillListScreen page(std::nullopt, setup);
        const double pageMade =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening).count();
        const PageOpening shown = openPage(page);
        QWidget& listed = *page.listView()->viewport();
        bill::BillSaver saver(boxes);
        int serial = 0;
        for (const std::size_t lines : {1, 50, 500}) {
            if (options.listOnly) break;
            std::size_t written = 0;
            std::string lastId;
            double callMs = 0;
            const auto timedSave = [&](const model::Bill& bill, const std::optional<model::Bill>& old) {
                return msUntilRepainted(
                    listed, *page.model(),
                    [&] {
                        const auto start = std::chrono::steady_clock::now();
                        written = saver.save(bill, old).waresWritten + 1;
                        callMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                                     .count();
                    },
                    store.get());
            };
            const double newMs = medianOf([&] {
                lastId = "bench-new-" + std::to_string(serial++);
                return timedSave(data.newBill(lastId, lines, wares), std::nullopt);
            });
            row("save a new bill of " + std::to_string(lines) + " lines, to the repaint", newMs,
                std::to_string(written), 0, lines == 500 ? withinMs(newMs, 50) : "");
            row("  of which the save call (last run)", callMs, "", 0, "");

            const double editMs = medianOf([&] {
                const model::Bill opened = *boxes.bills.get(dorv::Key(lastId));
                model::Bill edited = opened;
                for (auto& l : *edited.purchases) l.quantity = l.quantity->toDouble() + 1;
                return timedSave(edited, opened);
            });
            row("save an edited bill of " + std::to_string(lines) + " lines, to the repaint", editMs,
                std::to_string(written), 0, lines == 500 ? withinMs(editMs, 50) : "");
            row("  of which the save call (last run)", callMs, "", 0, "");
        }

        int64_t next = 0;
        if (!options.listOnly)
            row("getBillNumber", medianMs([&] { next = bill::BillTools::getBillNumber(bill::scanOf(boxes.bills)); }), "",
                0, "");

        const auto values = boxes.bills.values();
        SqliteBillSearch sqlite(values);
        const std::pair<QString, SqliteBillSearch::Sort> sorts[] = {
            {labels::kModifiedDate, SqliteBillSearch::Sort::modifiedDate},
            {labels::kAlphabet, SqliteBillSearch::Sort::alphabet},
            {labels::kNumber, SqliteBillSearch::Sort::number},
            {labels::kBillDate, SqliteBillSearch::Sort::billDate},
            {labels::kDueDate, SqliteBillSearch::Sort::dueDate},
        };
        const std::string search = "ka";
        bool same = true;
        std::vector<bill::BillSearch::BillPtr> found;
        std::vector<std::string> referenceIds;
        for (const auto& [label, sort] : sorts) {
            if (options.listOnly) break;
            const double ours = medianMs([&] { found = bill::BillTools::filterList(values, QString::fromStdString(search), label); });
            const double ref = medianMs([&] { referenceIds = sqlite.filter(search, sort, true); });
            same = same && idsOf(found) == referenceIds;
            row("filterList \"" + search + "\" " + label.toStdString() + " (" + std::to_string(found.size()) + ")", ours,
                "", ref, against(ours, ref, "SQLite"));
        }

        std::unique_ptr<bill::BillSearch> prepared;
        if (!options.listOnly)
            row("BillSearch made once per box change",
                medianMs([&] { prepared = std::make_unique<bill::BillSearch>(values); }), "", 0, "");
        for (const std::string& text : {std::string(""), search, std::string("kar")}) {
            if (options.listOnly) break;
            for (const auto& [label, sort] : sorts) {
                if (text.empty() && label != labels::kModifiedDate) continue;
                // A search keeps the lists of its last searches: each run
                // first pushes them out, so it searches all the bills anew.
                const double ours = medianMs([&] { found = prepared->filter(QString::fromStdString(text), label); },
                                             [&] {
                                                 for (int k = 0; k < 8; ++k)
                                                     (void)prepared->found(QStringLiteral("#%1").arg(k), label);
                                             });
                const double ref = medianMs([&] { referenceIds = sqlite.filter(text, sort, false); });
                same = same && idsOf(found) == referenceIds;
                const bool keystroke = !text.empty();
                row("keystroke \"" + text + "\" " + label.toStdString() + " (" + std::to_string(found.size()) + ")",
                    ours, "", ref,
                    against(ours, ref, "SQLite"));
                if (keystroke) row("  the same against a keystroke's 16 ms", ours, "", 0, withinMs(ours, 16));
            }
        }

        // The bill list over the box: only the sale bills are listed, so its
        // lists are shorter than SQLite's, which holds every kind.
        bill::BillListModel model;
        if (!options.listOnly) {
            const double openMs = medianMs([&] { openList(boxes.bills, model); });
            row("bill list open: prepare, sort, first 15 rows", openMs, "",
                medianMs([&] { referenceIds = sqlite.filter("", SqliteBillSearch::Sort::modifiedDate, false); }),
                withinMs(openMs, 200));
        }
        row("bill list page made and shown, to its first paint", pageMade + shown.firstPaintMs, "", 0, "");
        const double rowsMs = pageMade + shown.rowsPaintedMs;
        row("bill list page made and shown, to its first rows", rowsMs, "", 0, withinMs(rowsMs, 200));
        row("  the same before start-up prepared the bills", unpreparedRowsMs, "", 0, "");
        if (!options.listOnly) {
            std::vector<bill::PreparedBills> fresh;
            for (int i = 0; i < kRuns; ++i) fresh.emplace_back(bill::scanOf(boxes.bills));
            int nextFresh = 0;
            row("bills not prepared ahead: first sort by " + labels::kAlphabet.toStdString(),
                medianMs([&] {
                    found = fresh[std::size_t(nextFresh++)].matching(QString(), labels::kAlphabet, bill::kSaleType).bills();
                }),
                "", medianMs([&] { referenceIds = sqlite.filter("", SqliteBillSearch::Sort::alphabet, false); }), "");
        }
        // The sort menu's choice on the open page, until it repainted: the
        // run's bills keep every order made and follow each save.
        // The first choice after the saves above, then the median of choices again.
        for (const auto& [label, sort] : {sorts[1], sorts[3]}) {
            std::vector<double> times;
            for (int run = 0; run < kRuns; ++run) {
                times.push_back(msUntilRepainted(listed, *page.model(), [&] { page.setSortLabel(label); }, store.get()));
                page.setSortLabel(labels::kModifiedDate);
            }
            const double reference = medianMs([&] { referenceIds = sqlite.filter("", sort, false); });
            row("bill list sorted by " + label.toStdString() + ", input to repaint", times.front(), "", reference,
                withinMs(times.front(), 16));
            std::sort(times.begin(), times.end());
            row("  the same chosen again, median of " + std::to_string(kRuns), times[times.size() / 2], "", reference,
                withinMs(times[times.size() / 2], 16));
        }
        // Keys typed into the page's own search field, each until the list
        // repainted; then erased. SQLite answers the same search in memory.
        QLineEdit& field = *page.searchBar()->lineEditor();
        bool keysMet = true;
        for (const QString& word : {QStringLiteral("kar"), QStringLiteral("محمد"), QStringLiteral("كاظ"),
                                    QStringLiteral("نیک‌نا")}) {
            const Keystrokes keys = typeAndErase(field, listed, *page.model(), word);
            for (std::size_t i = 0; i < keys.typed.size(); ++i) {
                const QString typed = word.left(qsizetype(i + 1));
                page.setSearch(typed);
                const int shown = page.model()->rowCount();
                page.setSearch(QString());
                const double ref = medianMs(
                    [&] { referenceIds = sqlite.filter(typed.toStdString(), SqliteBillSearch::Sort::modifiedDate, false); });
                row("bill list key to repaint \"" + typed.toStdString() + "\" (" + std::to_string(shown) + ")",
                    keys.typed[i], "", ref, withinMs(keys.typed[i], 16));
                keysMet = keysMet && keys.typed[i] <= 16;
            }
            const double erased = *std::max_element(keys.erased.begin(), keys.erased.end());
            row("bill list backspaces of \"" + word.toStdString() + "\", slowest", erased, "", 0,
                withinMs(erased, 16));
            keysMet = keysMet && erased <= 16;
        }

        if (!options.listOnly)
            std::cout << "\nnext bill number " << next << "; tarvo and SQLite found "
                      << (same ? "the same bills in the same order" : "DIFFERENT bills or orders") << "\n";
        const bool pickerMet = runPickerRows(setup, *store);
        printMachineLoad("end");
        return same && pickerMet && keysMet ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "bills_bench: " << e.what() << "\n";
        return 1;
    }
}
