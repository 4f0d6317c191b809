// The application's memory as its user fills it: the program's own start-up
// (the store opened, the read models, the routes and the window, as main()
// does) over a shop's data folder, to the home page; then every list and
// every editor opened from it one after another, each until it painted and
// its workers were done, and left again. Prints the most memory the process
// held at the home page and after each page, against the box files; the
// target, for a shop of 16 MB of box files and more, is at most twice them.
//   page_walk DATA_DIR      (startup_bench runs it on the shops it made)
//   Exits 0 when every target was met, 1 when one was missed, 2 when the walk broke off.
#include <malloc.h>

#include <QApplication>
#include <QEvent>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "app/paths/address.h"
#include "app/shell/navigator.h"
#include "app/startup/huge_pages.h"
#include "screens/analytics_screen/analytics_routes.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/cheque_screen/cheque_routes.h"
#include "screens/customer_screen/customer_routes.h"
#include "screens/home_screen/home_routes.h"
#include "screens/ledger_screen/ledger_routes.h"
#include "screens/note_screen/note_routes.h"
#include "screens/other_expenses_screen/other_expenses_routes.h"
#include "screens/ware_screen/ware_routes.h"
#include "app_in_process.h"
#include "paint_watch.h"
#include "verdicts.h"

namespace {

using Clock = std::chrono::steady_clock;

double statusMb(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == field) {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
    return 0;
}

// The heap as malloc holds it: live blocks, and free space its arenas keep
// from the system, which the resident figure counts wherever it was touched.
struct HeapMb {
    double inUse = 0;
    double keptFree = 0;
};

HeapMb heapMb() {
    const struct mallinfo2 info = mallinfo2();
    return {double(info.uordblks + info.hblkhd) / (1024 * 1024), double(info.fordblks) / (1024 * 1024)};
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class Walk {
public:
    Walk(app::Navigator& navigator, double boxMb) : navigator_(navigator), boxMb_(boxMb) {}

    // Opens the page of the route over the home page until it painted and settled, and leaves it.
    template <class Argument, class Result>
    void open(const char* title, const app::Route<Argument, Result>& route, Argument argument = Argument{}) {
        bench::PaintWatch watch;
        const auto start = Clock::now();
        navigator_.push(route, std::move(argument));
        app::Page* page = navigator_.currentPage();
        const bool opened = page && page->routeName() == route.name();
        if (opened) page->installEventFilter(&watch);
        double ms = 0;
        const bool painted = opened && bench::settleApp([&] {
            if (watch.painted && ms == 0) ms = msSince(start);
            return watch.painted;
        });
        if (opened) page->removeEventFilter(&watch);
        row(title, painted ? "" : " (DID NOT OPEN)", ms);
        met_ = met_ && painted;
        bench::leavePage(navigator_);
    }

    void row(const char* title, const char* note, double ms) const {
        const double peak = statusMb("VmHWM:");
        const HeapMb heap = heapMb();
        std::printf("  %s %8.0f %8.0f %8.0f %8.0f %8.0f   %.2fx%s\n", bench::padded(title, 34).c_str(), ms,
                    statusMb("VmRSS:"), peak, heap.inUse, heap.keptFree, peak / boxMb_, note);
    }

    bool met() const { return met_; }

private:
    app::Navigator& navigator_;
    double boxMb_;
    bool met_ = true;
};

int walk(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app::AppPaths::setDocumentsRoot(QString::fromLocal8Bit(argv[1]));
    const std::string boxes = app::Address::dorvDirectory().toStdString();
    const double boxMb = double(app::filesBytes(boxes)) / (1024 * 1024);
    // As the program runs itself on a large shop.
    app::runWithHeapOnHugePages(argv, app::filesBytes(boxes));
    bench::flushEachLine();
    QApplication application(argc, argv);
    const bench::AppInProcess program(application);
    app::Navigator* navigator = &program.navigator();
    const auto start = Clock::now();
    if (!bench::settleApp([&] { return program.shownRoute() == home::kHomeRoute.name(); })) {
        std::fprintf(stderr, "page_walk: the home page never came (last: %s)\n", qPrintable(program.shownRoute()));
        return 2;
    }
    std::printf("\nmemory while every list and editor is opened (%.1f MB of box files); MB of the process once each "
                "page's workers were done (resident, its peak, the heap's live blocks and the free space its arenas "
                "keep), ms to its first paint\n",
                boxMb);
    std::printf("  %s %8s %8s %8s %8s %8s   %s\n", bench::padded("page", 34).c_str(), "ms", "resident", "peak", "heap",
                "free", "peak / boxes");
    Walk pages(*navigator, boxMb);
    pages.row("home page, its start-up work done", "", msSince(start));
    const double homePeak = statusMb("VmHWM:");
    pages.open("ware list", ware::kWareListRoute);
    pages.open("bill list", bill::kBillListRoute);
    pages.open("customer list", customer::kCustomerListRoute);
    pages.open("book-account list", ledger::kBookAccountListRoute);
    pages.open("cheque list", cheque::kChequeListRoute);
    pages.open("reminder list", note::kNoteListRoute);
    pages.open("other expenses list", other_expenses::kOtherExpensesRoute);
    pages.open("analytics", analytics::kAnalyticsRoute);
    pages.open("bill editor (a sale)", bill::kAddBillRoute, bill::BillEditorArgs{.type = QStringLiteral("sale")});
    pages.open("ware picker", bill::kAddPurchaseRoute, std::optional<QString>(QStringLiteral("sale")));
    pages.open("book-account editor", ledger::kAddBookAccountRoute);
    pages.open("customer editor", customer::kAddCustomerRoute);
    pages.open("ware editor", ware::kAddWareRoute);
    const double peak = statusMb("VmHWM:");
    // Twice the box files is a large shop's target; a small shop's memory is mostly the program's own.
    const bool judged = app::filesBytes(boxes) >= app::kHugePagesFromBytes;
    const auto against = [&](double mb) { return judged ? bench::verdict(2 * boxMb / mb) + " of 2x" : "no target"; };
    std::printf("peak at the home page %.0f MB = %.2fx the box files: %s\n", homePeak, homePeak / boxMb,
                against(homePeak).c_str());
    std::printf("peak after every list and editor was opened %.0f MB = %.2fx the box files: %s\n", peak, peak / boxMb,
                against(peak).c_str());
    return pages.met() && (!judged || peak <= 2 * boxMb) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: page_walk DATA_DIR\n");
        return 2;
    }
    try {
        return walk(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "page_walk: %s\n", error.what());
        return 2;
    }
}
