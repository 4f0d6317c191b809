// The waits a large shop's owner feels, timed in the running application
// rather than on a page made alone: the program's own start-up over a shop's
// data folder (as main() does it), its one window with the side panel, the
// shop's theme and fonts and the store's change events, drawn by the platform
// it runs on (Xvfb when run under xvfb-run, as scripts/bench felt runs it).
// Each input is given as the user gives it (a key, a click, a sort chosen)
// and timed until the window's repaint that shows it was flushed, and until
// the window settled (no repaint for a while, no worker running).
// Prints, beside each figure, the longest stretch the window's thread was
// busy with one event and on what: what a bench of the page alone leaves out.
// Exits 1 when it missed a target, 2 when it could not run through.
//   felt_walk DATA_DIR      (startup_bench makes the shop; scripts/bench felt runs this)
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/paths/address.h"
#include "app/shell/navigator.h"
#include "app/startup/huge_pages.h"
#include "app_in_process.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/shell_routes.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar.h"
#include "common/widgets/snack_bar_slot.h"
#include "screens/analytics_screen/analytics_routes.h"
#include "screens/analytics_screen/analytics_screen.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/backup_screen/load_backup_screen.h"
#include "screens/backup_screen/parts/restore_preview_model.h"
#include "screens/bill_screen/add_bill.h"
#include "screens/bill_screen/add_purchase_screen.h"
#include "screens/bill_screen/bill_list_screen.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/bill_screen/parts/bill_list_model.h"
#include "screens/bill_screen/shared/widgets/chip_list.h"
#include "screens/bill_screen/shared/parts/item_selection_part.h"
#include "screens/bill_screen/shared/parts/ware_chooser.h"
#include "screens/home_screen/home_routes.h"
#include "screens/ware_screen/services/ware_sort_key.h"
#include "screens/ware_screen/ware_list_screen.h"
#include "screens/ware_screen/ware_routes.h"
#include "services/backup/backup_boxes.h"
#include "services/backup/backup_zip_writer.h"
#include "services/box_names.h"
#include "services/record_box.h"
#include "services/shop_data.h"
#include "heap_arenas.h"
#include "process_usage.h"
#include "until_painted.h"
#include "verdicts.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;
constexpr double kFrameMs = 16;
// A window with no repaint for this long has settled.
constexpr double kQuietMs = 300;
// An event that keeps the window's thread this long is named in the start-up's trace.
constexpr double kSlowEventMs = 40;
// The splash's two pauses, before and after its load.
constexpr double kSplashPausesMs = 900 + 1100;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The application object, noting when each repaint of a window was flushed
// (the window's update request or exposure handled: every widget painted and
// the picture handed to the platform) and the longest any one event kept the
// window's thread.
class FlushClock final : public QApplication {
public:
    using QApplication::QApplication;

    std::vector<Clock::time_point> flushes;
    struct Busy {
        double ms = 0;
        std::string what;
    } longest;
    // Events that kept the window's thread long: when each ended and what it was.
    std::vector<std::pair<Clock::time_point, Busy>> slow;
    double busyMs = 0;  // the window's thread's time in events

    bool notify(QObject* receiver, QEvent* event) override {
        // Read before: the receiver may be gone after it handled the event.
        const auto type = event->type();
        const bool flush = (type == QEvent::UpdateRequest || type == QEvent::Expose) && isWindow(receiver);
        if (depth_ > 0) {
            // A repaint sent from within another event's handling shows as well.
            const bool handled = QApplication::notify(receiver, event);
            if (flush) flushes.push_back(Clock::now());
            return handled;
        }
        const char* const receiverClass = receiver->metaObject()->className();
        const auto start = Clock::now();
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        const auto end = Clock::now();
        if (flush) flushes.push_back(end);
        busyMs += msBetween(start, end);
        if (const double ms = msBetween(start, end); ms > longest.ms || ms > kSlowEventMs) {
            Busy busy{ms, std::string(receiverClass) + " event " + std::to_string(int(type))};
            if (ms > kSlowEventMs) slow.emplace_back(end, busy);
            if (ms > longest.ms) longest = std::move(busy);
        }
        return handled;
    }

private:
    static bool isWindow(QObject* receiver) {
        return receiver->isWindowType() || (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow());
    }
    int depth_ = 0;
};

// Connects what tells that an input's effect reached the page to setting the moment it came; gives the connections.
using ChangeWatch = std::function<std::vector<QMetaObject::Connection>(Clock::time_point*)>;

// One input timed: until the first flush after what it changed, and until the window settled.
struct Felt {
    bool changed = true;
    int repaints = 0;  // flushed after the change until settled
    double repaint = -1;
    double settled = -1;
    FlushClock::Busy busiest;
};

class Timer {
public:
    explicit Timer(FlushClock& application) : application_(application) {}

    // `changed`, when given, names the moment the input's effect reached the
    // page (a model's signal); by default the input itself.
    Felt time(const std::function<void()>& input, const ChangeWatch& watchChange = {}) {
        bench::settleApp([] { return true; });
        application_.flushes.clear();
        application_.longest = {};
        Clock::time_point changed{};
        const auto connections = watchChange ? watchChange(&changed) : std::vector<QMetaObject::Connection>{};
        const auto start = Clock::now();
        input();
        if (!watchChange) changed = start;
        QTimer wake;
        wake.start(5);
        auto lastSeen = Clock::now();
        std::size_t seen = 0;
        while (msBetween(lastSeen, Clock::now()) < kQuietMs && msBetween(start, Clock::now()) < 60'000) {
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            const bool waiting = changed == Clock::time_point{} && msBetween(start, Clock::now()) < 3'000;
            if (application_.flushes.size() != seen || waiting) {
                seen = application_.flushes.size();
                lastSeen = Clock::now();
            }
        }
        for (const auto& connection : connections) QObject::disconnect(connection);
        Felt felt;
        felt.changed = changed != Clock::time_point{};
        for (const auto at : application_.flushes)
            if (changed != Clock::time_point{} && at >= changed) {
                if (felt.repaint < 0) felt.repaint = msBetween(start, at);
                felt.settled = msBetween(start, at);
            }
        felt.busiest = application_.longest;
        felt.repaints = 0;
        for (const auto at : application_.flushes) felt.repaints += at >= changed;
        return felt;
    }

private:
    FlushClock& application_;
};

// Connects a model's changes to the moment they first came.
ChangeWatch onModelChange(const QAbstractItemModel& model) {
    return [&model](Clock::time_point* changed) {
        const auto mark = [changed] {
            if (*changed == Clock::time_point{}) *changed = Clock::now();
        };
        return std::vector{QObject::connect(&model, &QAbstractItemModel::modelReset, qApp, mark),
                           QObject::connect(&model, &QAbstractItemModel::layoutChanged, qApp, mark),
                           QObject::connect(&model, &QAbstractItemModel::rowsInserted, qApp, mark),
                           QObject::connect(&model, &QAbstractItemModel::rowsRemoved, qApp, mark)};
    };
}

struct Table {
    bool met = true;
    // Runs whose input changed nothing on the page (a sort already chosen) have no repaint to wait for and are left
    // out; a run whose change never reached the screen is a miss.
    void row(const std::string& what, const std::vector<Felt>& runs, double limitMs) {
        std::vector<double> repaints, settles;
        FlushClock::Busy busiest;
        std::size_t unchanged = 0;
        int flushed = 0;
        bool shown = !runs.empty();
        for (const Felt& felt : runs) {
            if (!felt.changed) {
                ++unchanged;
                continue;
            }
            shown = shown && felt.repaint >= 0;
            repaints.push_back(felt.repaint);
            settles.push_back(felt.settled);
            flushed = std::max(flushed, felt.repaints);
            if (felt.busiest.ms > busiest.ms) busiest = felt.busiest;
        }
        if (repaints.empty()) {
            std::printf("  %s: no input changed the page (MISSED)\n", what.c_str());
            met = false;
            return;
        }
        std::sort(repaints.begin(), repaints.end());
        std::sort(settles.begin(), settles.end());
        const double median = repaints[repaints.size() / 2], slowest = repaints.back();
        std::printf("  %s %8.1f %8.1f %8.1f   %s\n", bench::padded(what, 50).c_str(), median, slowest, settles.back(),
                    shown ? bench::withinMs(slowest, limitMs).c_str() : "NOT SHOWN (MISSED)");
        std::printf("    %zu inputs%s; up to %d repaints of the window until settled; the window's thread busiest with one "
                    "event: %.1f ms, %s\n",
                    repaints.size(),
                    unchanged ? (", " + std::to_string(unchanged) + " more that changed nothing").c_str() : "", flushed,
                    busiest.ms, busiest.what.c_str());
        met = met && shown && slowest <= limitMs;
    }
};

void header(const char* title) {
    std::printf("\n%s\n  %s %8s %8s %8s   %s\n", title, bench::padded("input", 50).c_str(), "median", "slowest",
                "settled", "target (the slowest to its repaint)");
}

// A click on the middle of a list's row, as the mouse gives it.
void clickRow(QListView& list, int row) {
    const QRect cell = list.visualRect(list.model()->index(row, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
}

template <class Page, class Argument, class Result>
Page* open(app::Navigator& navigator, const app::Route<Argument, Result>& route, Argument argument = Argument{}) {
    navigator.push(route, std::move(argument));
    bench::settleApp([&] { return navigator.currentPage() && navigator.currentPage()->routeName() == route.name(); });
    return dynamic_cast<Page*>(navigator.currentPage());
}

// Each word's first letter typed into a page's search field, until its list repainted; the letter erased untimed.
std::vector<Felt> firstLetters(Timer& timer, QLineEdit& field, const QAbstractItemModel& model,
                               const std::vector<QString>& words) {
    std::vector<Felt> runs;
    for (int run = 0; run < kRuns; ++run) {
        const QChar letter = words[std::size_t(run) % words.size()].front();
        runs.push_back(timer.time([&] { bench::typeLetter(field, letter); }, onModelChange(model)));
        field.clear();
        bench::settleApp([] { return true; });
    }
    return runs;
}

void chipTaps(Table& table, Timer& timer, bill::WareChooser& chooser, const char* what) {
    bill::ChipList& chips = *chooser.chips();
    if (!chips.isVisible()) {
        std::printf("  %s: its chips are not shown (MISSED)\n", what);
        table.met = false;
        return;
    }
    std::vector<Felt> runs;
    for (int run = 0; run < kRuns * 2; ++run) runs.push_back(timer.time([&] { clickRow(chips, run % 2 ? run : 0); }));
    table.row(what, runs, kFrameMs);
}

bool wareList(Timer& timer, app::Navigator& navigator, const services::ShopData& data) {
    Table table;
    header("ware list (the real window)");
    auto* page = open<ware::WareListScreen>(navigator, ware::kWareListRoute);
    if (!page) {
        std::printf("  the page did not open: MISSED\n");
        return false;
    }
    std::vector<Felt> sorts;
    for (const QString& key : {ware::WareSortKey::name, ware::WareSortKey::createdDate, ware::WareSortKey::price,
                               ware::WareSortKey::quantity, ware::WareSortKey::modifiedDate})
        sorts.push_back(timer.time([&] { page->setSort(key); }, onModelChange(*page->model())));
    table.row("a sort chosen, until the list repainted", sorts, kFrameMs);
    table.row("a search's first letter (t, م, ر)",
              firstLetters(timer, *page->searchBar()->lineEditor(), *page->model(),
                           {QStringLiteral("table"), QStringLiteral("ماکار"), QStringLiteral("ر")}),
              kFrameMs);
    // As the ware editor's save puts it: the store's write and flush, its events through every watcher alive.
    services::RecordBox<model::Ware> box = data.boxes().box(services::kWareBox);
    std::shared_ptr<const model::Ware> sample;
    box.forEach([&](const auto& ware) {
        if (!sample) sample = ware;
    });
    std::vector<Felt> puts;
    for (int run = 0; sample && run < kRuns; ++run) {
        model::Ware added = *sample;
        added.wareID = "felt-walk-" + std::to_string(run);
        added.wareName = "کالای تازه " + std::to_string(run);
        puts.push_back(timer.time([&] { box.put(*added.wareID, std::make_shared<const model::Ware>(added)); },
                                  onModelChange(*page->model())));
    }
    table.row("a ware put, until the list repainted", puts, kFrameMs);
    for (int run = 0; run < kRuns; ++run) box.remove("felt-walk-" + std::to_string(run));
    bench::leavePage(navigator);
    return table.met;
}

// The analytics page opened from the side panel's route, its series kept by the application's keeper since start-up,
// until its figures and chart were painted; the page left between openings.
bool analyticsOpening(FlushClock& application, app::Navigator& navigator) {
    constexpr double kOpeningMs = 100;
    Table table;
    header("analytics (the real window)");
    std::vector<Felt> openings;
    for (int run = 0; run < kRuns; ++run) {
        bench::settleApp([] { return true; });
        application.flushes.clear();
        application.longest = {};
        const auto start = Clock::now();
        navigator.push(analytics::kAnalyticsRoute);
        auto* page = dynamic_cast<analytics::AnalyticsScreen*>(navigator.currentPage());
        Clock::time_point ready{};
        // Stamped as the figures land: their repaint may follow in the same turn.
        QMetaObject::Connection landed;
        if (page)
            landed = QObject::connect(&page->recompute(), &analytics::AnalyticsRecompute::updated, [&] {
                if (ready == Clock::time_point{} && page->showsLineChart()) ready = Clock::now();
            });
        QTimer wake;
        wake.start(1);
        while (page && msBetween(start, Clock::now()) < 60'000) {
            if (ready == Clock::time_point{} && page->recompute().result().has_value() && page->showsLineChart())
                ready = Clock::now();
            if (ready != Clock::time_point{} &&
                std::any_of(application.flushes.begin(), application.flushes.end(), [&](auto at) { return at >= ready; }))
                break;
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        QObject::disconnect(landed);
        Felt felt;
        for (const auto at : application.flushes)
            if (ready != Clock::time_point{} && at >= ready) {
                felt.repaint = felt.settled = msBetween(start, at);
                felt.repaints = 1;
                break;
            }
        felt.busiest = application.longest;
        openings.push_back(felt);
        bench::leavePage(navigator);
    }
    table.row("opening, until its figures and chart repainted", openings, kOpeningMs);
    return table.met;
}

bool billList(Timer& timer, app::Navigator& navigator) {
    Table table;
    header("bill list (the real window)");
    auto* page = open<bill::BillListScreen>(navigator, bill::kBillListRoute);
    if (!page) {
        std::printf("  the page did not open: MISSED\n");
        return false;
    }
    std::vector<Felt> sorts;
    const QStringList labels = bill::BillListScreen::sortLabels();
    const QStringList order = labels.mid(1) << labels.front();
    for (const QString& label : order)
        sorts.push_back(timer.time([&] { page->setSortLabel(label); }, onModelChange(*page->model())));
    table.row("a sort chosen, until the list repainted", sorts, kFrameMs);
    table.row("a search's first letter (k, م, ك)",
              firstLetters(timer, *page->searchBar()->lineEditor(), *page->model(),
                           {QStringLiteral("kar"), QStringLiteral("محمد"), QStringLiteral("كاظ")}),
              kFrameMs);
    bench::leavePage(navigator);
    return table.met;
}

bool pickers(Timer& timer, app::Navigator& navigator) {
    Table table;
    header("chip taps (the real window)");
    if (auto* editor = open<bill::AddBill>(navigator, bill::kAddBillRoute,
                                           bill::BillEditorArgs{.type = QStringLiteral("sale")})) {
        chipTaps(table, timer, *editor->inlinePicker()->chooser(), "a chip of the bill editor's inline picker");
        bench::leavePage(navigator);
    } else {
        std::printf("  the bill editor did not open: MISSED\n");
        table.met = false;
    }
    if (auto* picker = open<bill::AddPurchaseScreen>(navigator, bill::kAddPurchaseRoute,
                                                     std::optional<QString>(QStringLiteral("sale")))) {
        chipTaps(table, timer, *picker->chooser(), "a chip of the ware picker page");
        bench::leavePage(navigator);
    } else {
        std::printf("  the ware picker did not open: MISSED\n");
        table.met = false;
    }
    return table.met;
}

// The data-only backup from its tile's button: until its progress bar first showed a step, the longest stretch it
// stood still, and until the bar went once the file was written; each until the window's repaint showing it.
bool backup(FlushClock& application, const bench::AppInProcess& program) {
    app::Navigator& navigator = program.navigator();
    constexpr double kFirstStepMs = 500, kDoneMs = 5000;
    std::printf("\ndata-only backup (the real window), from the click on its tile's button\n");
    navigator.push(backup::kBackupRoute);
    bench::settleApp([&] { return navigator.currentPage() != nullptr; });
    QWidget* page = navigator.currentPage();
    auto* tile = page ? page->findChild<QWidget*>(QStringLiteral("databaseBackup")) : nullptr;
    auto* button = tile ? tile->findChild<QAbstractButton*>() : nullptr;
    auto* bar = page ? page->findChild<QProgressBar*>(QStringLiteral("backupProgress")) : nullptr;
    if (!button || !bar) {
        std::printf("  the backup page's tile or progress bar was not found: MISSED\n");
        return false;
    }
    // A step the user sees moves the bar's end by a pixel at least; the bar has its width once shown.
    int visibleStep = 0;
    std::vector<Clock::time_point> steps;
    std::vector<std::pair<Clock::time_point, int>> values;
    int lastShown = 0;
    const auto listening = QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        if (value <= 0) return;  // the bar set back as it is shown
        values.emplace_back(Clock::now(), value);
        if (visibleStep == 0)
            visibleStep = (bar->maximum() + std::max(1, bar->width()) - 1) / std::max(1, bar->width());
        if (value < lastShown + visibleStep) return;
        lastShown = value;
        steps.push_back(Clock::now());
    });
    bench::settleApp([] { return true; });
    application.flushes.clear();
    application.longest = {};
    application.busyMs = 0;
    const double cpuBefore = bench::processCpuSeconds();
    const auto start = Clock::now();
    QTest::mouseClick(button, Qt::LeftButton);
    QTimer wake;
    wake.start(5);
    while ((steps.empty() || bar->isVisible()) && msBetween(start, Clock::now()) < 120'000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const auto ended = Clock::now();
    const double cpu = bench::processCpuSeconds() - cpuBefore;
    bench::settleApp([] { return true; });
    QObject::disconnect(listening);
    const FlushClock::Busy busiest = application.longest;
    const auto shownAfter = [&](Clock::time_point at) {
        for (const auto flush : application.flushes)
            if (flush >= at) return msBetween(start, flush);
        return -1.0;
    };
    double still = steps.empty() ? msBetween(start, ended) : msBetween(steps.back(), ended);
    for (std::size_t i = 0; i < steps.size(); ++i)
        still = std::max(still, msBetween(i ? steps[i - 1] : start, steps[i]));
    const double firstStep = steps.empty() ? -1 : shownAfter(steps.front());
    const double done = shownAfter(ended);
    std::printf("  (the bar %d px wide: a step of %d thousandths moves it a pixel; its value ", bar->width(), visibleStep);
    for (const int at : {1, 5, 10, 50, 100, 500, 999})
        for (const auto& [when, value] : values)
            if (value >= at) {
                std::printf("%s%d at %.0f ms", at == 1 ? "" : ", ", value, msBetween(start, when));
                break;
            }
    std::printf(")\n");
    std::printf("  %s %8.0f   %s\n", bench::padded("its first pixel of progress shown, ms", 50).c_str(), firstStep,
                firstStep >= 0 ? bench::withinMs(firstStep, kFirstStepMs).c_str() : "NOT SHOWN (MISSED)");
    std::printf("  %s %8.0f   (%zu steps)\n", bench::padded("the longest its progress stood still, ms", 50).c_str(),
                still, steps.size());
    std::printf("  %s %8.0f   %s\n", bench::padded("done: the bar gone, ms", 50).c_str(), done,
                done >= 0 ? bench::withinMs(done, kDoneMs).c_str() : "NOT SHOWN (MISSED)");
    std::printf("    the process's CPU until done %.1f s; the window's thread busiest with one event: %.1f ms, %s; %zu "
                "repaints flushed; the thread busy %.0f ms in all\n",
                cpu, busiest.ms, busiest.what.c_str(), application.flushes.size(), application.busyMs);
    // The reference in the same process: the same records written into the same folder as the backup bench writes
    // them, on this thread, with no page and no progress shown.
    const double cpuAlone = bench::processCpuSeconds();
    const auto alone = Clock::now();
    services::writeBackupZip(*app::Address::backupDirectory() + "/alone.tbrm",
                             services::BackupBoxes::of(program.data().boxes()).snapshot(), {}, {});
    std::printf("  %s %8.0f   (the process's CPU %.1f s)\n", bench::padded("the same backup written alone, ms", 50).c_str(),
                msBetween(alone, Clock::now()), bench::processCpuSeconds() - cpuAlone);
    bench::leavePage(navigator);
    return firstStep >= 0 && firstStep <= kFirstStepMs && done >= 0 && done <= kDoneMs;
}

// The full restore into the populated store from the window: a data-only backup of the same shop opened on the
// restore page (as starting the program with the file opens it), every record chosen as the page chooses them, and
// the confirmation's yes clicked. Timed until the "restored" message was painted, and until the home page was back
// and the window settled, with the process's CPU time beside each; then the memory the process keeps against what
// it held just before, with the same pages opened.
bool restore(FlushClock& application, const bench::AppInProcess& program, const QString& file) {
    app::Navigator& navigator = program.navigator();
    constexpr double kRestoreMs = 10'000, kKeptRatio = 1.1;
    std::printf("\nfull restore into the populated store (the real window), from the confirmation's yes\n");
    const double beforeMb = bench::residentMb(), beforeInUseMb = bench::heapInUseMb();
    const bench::HeapArenas beforeArenas = bench::heapArenas();
    navigator.push(app::kLoadBackupRoute, std::optional<QString>(file));
    auto* page = dynamic_cast<backup::LoadBackupScreen*>(navigator.currentPage());
    if (!page || !bench::settleApp([&] { return page->previewModel()->rowCount() > 0 && !page->readingRest(); })) {
        std::printf("  the restore page did not show the file's records: MISSED\n");
        return false;
    }
    page->loadBackup();
    auto* alert = page->window()->findChild<widgets::CustomAlert*>(QStringLiteral("restoreConfirmation"));
    auto* yes = alert ? alert->findChild<QAbstractButton*>(QStringLiteral("yesButton")) : nullptr;
    if (!yes) {
        std::printf("  the restore's confirmation was not found: MISSED\n");
        return false;
    }
    bench::settleApp([] { return true; });
    const widgets::SnackBarSlot& bars = widgets::OverlayHost::of(page->window())->snackBars();
    const QString restored = app::AppLocalizations::current().backupRestored();
    application.flushes.clear();
    application.longest = {};
    application.busyMs = 0;
    const double cpuBefore = bench::processCpuSeconds();
    const auto start = Clock::now();
    QTest::mouseClick(yes, Qt::LeftButton);
    Clock::time_point told{};
    double cpuTold = 0;
    QTimer wake;
    wake.start(5);
    while (told == Clock::time_point{} && msBetween(start, Clock::now()) < 120'000) {
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (bars.current() && bars.current()->text() == restored) {
            told = Clock::now();
            cpuTold = bench::processCpuSeconds();
        }
    }
    const double busyTold = application.busyMs;
    const FlushClock::Busy busiest = application.longest;
    const bool home = bench::settleApp([&] { return program.shownRoute() == home::kHomeRoute.name(); }, 120'000);
    const auto settled = Clock::now();
    const double cpuSettled = bench::processCpuSeconds();
    double shown = -1;
    for (const auto flush : application.flushes)
        if (told != Clock::time_point{} && flush >= told) {
            shown = msBetween(start, flush);
            break;
        }
    const double afterMb = bench::residentMb(), afterInUseMb = bench::heapInUseMb();
    std::printf("  %s %8.0f   %s\n", bench::padded("the \"restored\" message painted, ms", 50).c_str(), shown,
                shown >= 0 ? bench::withinMs(shown, kRestoreMs).c_str() : "NOT SHOWN (MISSED)");
    std::printf("    the process's CPU meanwhile %.1f s, the window's thread's %.1f s; its busiest event: %.1f ms, %s\n",
                cpuTold - cpuBefore, busyTold / 1000, busiest.ms, busiest.what.c_str());
    std::printf("  %s %8.0f   (%s; the process's CPU %.1f s in all)\n",
                bench::padded("the home page back and the window settled, ms", 50).c_str(), msBetween(start, settled),
                home ? "the splash's pauses included" : "the home page NEVER came back", cpuSettled - cpuBefore);
    std::printf("  %s %8.0f   %s of %.1fx the %.0f MB held just before\n",
                bench::padded("memory the process keeps after it, MB", 50).c_str(), afterMb,
                bench::verdict(kKeptRatio * beforeMb / afterMb).c_str(), kKeptRatio, beforeMb);
    malloc_trim(0);
    const double trimmedMb = bench::residentMb();
    std::printf("    of it in use by live data %.0f MB (%.0f MB before); after a trim of the heap by the bench %.0f MB\n",
                afterInUseMb, beforeInUseMb, trimmedMb);
    const bench::HeapArenas afterArenas = bench::heapArenas();
    const auto freeSpace = [](const char* whose, const bench::HeapArenas::Free& before,
                              const bench::HeapArenas::Free& after) {
        std::printf("    free in %s: %.0f MB in %ld pieces before, %.0f MB in %ld pieces (%.0f bytes each) after\n", whose,
                    before.mb, before.pieces, after.mb, after.pieces, after.averageBytes());
    };
    freeSpace("the main arena (the window's thread's)", beforeArenas.main, afterArenas.main);
    freeSpace(("the other threads' " + std::to_string(afterArenas.arenas - 1) + " arenas").c_str(), beforeArenas.others,
              afterArenas.others);
    if (afterMb > kKeptRatio * beforeMb)
        std::printf("    (missed by %.0f MB: live data grew %.0f MB; after a trim the process keeps %.0f MB resident "
                    "beyond its live data, in the gaps counted above, each sharing its pages with blocks still alive: "
                    "in the main arena where the replaced shop's records were loaded at start-up, among what this "
                    "thread built since; in the workers' arenas the restored records, decoded among the temporaries "
                    "of their reading and where the start-up's decoders had put part of the replaced shop. An "
                    "allocator that keeps blocks of one size together and gives back freed pages on a timer "
                    "(jemalloc with background purging, tried in its place, kept 1.02x))\n",
                    afterMb - kKeptRatio * beforeMb, afterInUseMb - beforeInUseMb, trimmedMb - afterInUseMb);
    return shown >= 0 && shown <= kRestoreMs && home && afterMb <= kKeptRatio * beforeMb;
}

int walk(int argc, char** argv) {
    // The real window wants a display (xvfb-run gives one); without one, the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString dataDir = QString::fromLocal8Bit(argv[1]);
    app::AppPaths::setDocumentsRoot(dataDir);
    app::AppPaths::setDownloadsRoot(dataDir + "/downloads");
    const std::string boxes = app::Address::dorvDirectory().toStdString();
    app::runWithHeapOnHugePages(argv, app::filesBytes(boxes));
    bench::flushEachLine();
    FlushClock application(argc, argv);
    // A blinking cursor repaints on its own; the window is settled without it.
    QApplication::setCursorFlashTime(0);
    const auto launched = Clock::now();
    const bench::AppInProcess program(application);
    const auto shown = Clock::now();
    application.flushes.clear();
    application.longest = {};
    if (!bench::settleApp([&] { return program.shownRoute() == home::kHomeRoute.name(); })) {
        std::fprintf(stderr, "felt_walk: the home page never came (last: %s)\n", qPrintable(program.shownRoute()));
        return 2;
    }
    const double homeMs = msBetween(shown, Clock::now());
    std::printf("\nThe running application over the shop in %s, on the platform %s\n", argv[1],
                qPrintable(QApplication::platformName()));
    bench::printMachineLoad("start");
    // Here no cover drew the splash's face while the boxes opened, so neither of its pauses is taken up.
    std::printf("start-up in the process: the window shown after %.0f ms; the home page %.0f ms after that, %.0f ms "
                "without the splash's pauses (%.0f ms); the window's thread busiest with one event meanwhile: %.0f ms, "
                "%s\n",
                msBetween(launched, shown), homeMs, homeMs - kSplashPausesMs, kSplashPausesMs, application.longest.ms,
                application.longest.what.c_str());
    for (const auto& [end, busy] : application.slow)
        std::printf("  ended %6.0f ms after the window was shown: %6.0f ms in %s\n", msBetween(shown, end), busy.ms,
                    busy.what.c_str());
    Timer timer(application);
    app::Navigator& navigator = program.navigator();
    bool met = wareList(timer, navigator, program.data());
    met = billList(timer, navigator) && met;
    met = pickers(timer, navigator) && met;
    met = analyticsOpening(application, navigator) && met;
    met = backup(application, program) && met;
    met = restore(application, program, *app::Address::backupDirectory() + "/alone.tbrm") && met;
    bench::printMachineLoad("end");
    return met ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: felt_walk DATA_DIR\n");
        return 2;
    }
    try {
        return walk(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "felt_walk: %s\n", error.what());
        return 2;
    }
}
