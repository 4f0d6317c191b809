#include "restore_page_rows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QListView>
#include <QTabBar>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "app/provider/user_provider.h"
#include "app/provider/ware_provider.h"
#include "common/jobs/long_jobs.h"
#include "dorv/dorv_impl.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/backup_screen/load_backup_screen.h"
#include "screens/backup_screen/parts/restore_preview_model.h"
#include "services/backup/backup_restore.h"
#include "process_usage.h"
#include "services/shop_data.h"
#include "until_painted.h"
#include "verdicts.h"

namespace backup_bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFirstRowsMs = 2000;
constexpr double kInputMs = 16;

// The most the whole process held while the page was open, as the application holds the open shop beside it.
constexpr double kPeakMb = 1024;

// What the page held after it closed, above what the process held before it
// opened: the page frees its document on a long job's thread and gives the
// memory back there, so the row waits for that job.
constexpr double kHeldAfterLeavingMb = 64;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What the page's read does on its worker, alone: the document unpacked and read.
double documentReadMs(const QString& path) {
    QTemporaryDir folder;
    const auto start = Clock::now();
    services::prepareRestore(path, folder.path(), services::ExtractScope::document);
    return msSince(start);
}

// From the file chosen to the first paint of the page's list that shows rows
// of the first tab, then on to the whole document read: what the user waits
// for before seeing records, and before being able to restore them.
struct FileOpening {
    double firstRowsMs = 0;
    double wholeMs = 0;
};

FileOpening openFile(backup::LoadBackupScreen& page) {
    struct RowsPainted final : QObject {
        const backup::RestorePreviewModel* model = nullptr;
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && model->kind() == backup::RestoreKind::wares && model->rowCount() > 0)
                painted = true;
            return false;
        }
    } watch;
    watch.model = page.previewModel();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    page.previewList()->viewport()->installEventFilter(&watch);
    const auto start = Clock::now();
    page.pickFile();
    // Waits as the application's own loop does; the timer wakes it to check the limit.
    QTimer wake;
    wake.start(10);
    const auto waitFor = [&](const std::function<bool()>& done) {
        while (!done() && msSince(start) < 120'000)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return msSince(start);
    };
    FileOpening times;
    times.firstRowsMs = waitFor([&] { return watch.painted; });
    page.previewList()->viewport()->removeEventFilter(&watch);
    times.wholeMs = waitFor([&] { return !page.readingRest(); });
    return times;
}

}  // namespace

bool runRestorePageRows(const QString& backupPath) {
    const services::ShopData data(dorv::Dorv());
    app::UserProvider users;
    app::WareProvider groups;
    const backup::BackupSetup setup{.data = data, .users = users, .wares = groups,
                                    .pickFile = [&] { return std::optional(backupPath); }};

    std::printf("\nThe selective restore page over the restored shop, from the input to the repainted list. Times in ms.\n\n");
    const double readAlone = documentReadMs(backupPath);
    const double beforeMb = bench::residentMb();
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak counted from here
    double openMb = 0, peakMb = 0;
    bool met = true;
    {  // the page closes at the end of this block, as when the user leaves it
        backup::LoadBackupScreen page(setup, std::nullopt);
        page.resize(1200, 900);
        page.show();
        QWidget& viewport = *page.previewList()->viewport();
        const auto& model = *page.previewModel();
        // The page's own read and showing of the file, to the first rows painted.
        const FileOpening opening = openFile(page);
        const double opened = opening.firstRowsMs;
        met = bench::limitRow("file chosen to the first tab's rows painted", opened, kFirstRowsMs);
        std::printf("  %s %9.2f  %.2fx the page's first rows\n", bench::padded("the document read alone", 46).c_str(),
                    readAlone, readAlone / opened);
        std::printf("  %s %9.2f  %.2fx the document read alone\n",
                    bench::padded("file chosen to the whole document read", 46).c_str(), opening.wholeMs,
                    opening.wholeMs / readAlone);

        page.setFilterOn(true);
        met = bench::limitRow("\"select all\" cleared", bench::msUntilRepainted(viewport, model, [&] { page.toggleSelectAll(false); }),
                              kInputMs) && met;
        met = bench::limitRow("\"select all\" set", bench::msUntilRepainted(viewport, model, [&] { page.toggleSelectAll(true); }),
                              kInputMs) && met;
        page.setFilterOn(false);
        // Each tab twice: its index is built on the first visit and kept.
        for (const char* visit : {"first", "again"})
            for (int tab : {1, 2, 3, 4, 0}) {
                const double ms = bench::msUntilRepainted(viewport, model, [&] { page.tabs()->setCurrentIndex(tab); });
                met = bench::limitRow(std::string("tab switch to ") + page.tabs()->tabText(tab).toStdString() + ", " + visit,
                                      ms, kInputMs) && met;
            }
        openMb = bench::residentMb();
        peakMb = bench::statusMb("VmHWM:");
    }
    QCoreApplication::processEvents();
    jobs::pool().waitForDone();
    const double leftMb = bench::residentMb();
    const bool returned = leftMb - beforeMb <= kHeldAfterLeavingMb;
    std::printf("  %s %6.0f MB open, %.0f MB after leaving, %.0f MB before opening: %s (at most %.0f MB kept)\n",
                bench::padded("memory of the page", 46).c_str(), openMb, leftMb, beforeMb,
                returned ? "met" : "MISSED", kHeldAfterLeavingMb);
    std::printf("  %s %6.0f MB, %.0f MB above the process before it opened: %s of %.0f MB\n",
                bench::padded("peak memory of the process, the page open", 46).c_str(), peakMb, peakMb - beforeMb,
                bench::verdict(kPeakMb / peakMb).c_str(), kPeakMb);
    return met && returned && peakMb <= kPeakMb;
}

}  // namespace backup_bench
