/*
 * Times two saves over a temporary store of generated wares, a price edit of every ware and a new
 * order that moves the first ware to the end, and beside each the same kind of write made one put
 * at a time. Every timing goes through one helper that first delivers the waiting events, then
 * times the work, then the events the work caused. Both workloads share one store, so the second
 * starts from what the first wrote. A QApplication must exist before the call, since the store's
 * events run through it.
 */
#include "bulk_rows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "common/widgets/controls/counter_textfield.h"
#include "dorv/dorv_impl.h"
#include "bench_store.h"
#include "generated_wares.h"
#include "screens/ware_screen/panels/ware_actions_panel.h"
#include "screens/ware_screen/services/bulk_edit.h"
#include "screens/ware_screen/services/ware_query.h"
#include "screens/ware_screen/sort_ware_model.h"
#include "screens/ware_screen/sort_ware_screen.h"
#include "services/box_names.h"
#include "services/shop_data.h"

namespace ware_bench {

namespace {

// The limit for the write time of each batch save; the heard time is printed but not held to it.
constexpr double kTargetMs = 2000;

using Clock = std::chrono::steady_clock;

double millisOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Measure {
    double ms = 0;       // until the writes returned
    double heardMs = 0;  // and until the ware index heard every change
    double growthMb = 0;
};

// The ratio divides the reference by ours: 6000 ms against 1500 ms prints 4.0x.
void row(const char* title, std::size_t written, const Measure& ours, const Measure& reference) {
    std::printf("  %-36s %7zu %8.0f %8.0f %9.0f %9.0f %6.1fx %7.1f %7.1f\n", title, written, ours.ms, ours.heardMs,
                reference.ms, reference.heardMs, reference.ms / ours.ms, ours.growthMb, reference.growthMb);
}

}  // namespace

bool runBulkRows(std::size_t n) {
    // Declared first, so it outlives everything below that uses its files; it removes the folder
    // when it is destroyed.
    QTemporaryDir folder;
    prepareStore();
    const std::string path = folder.filePath("db").toStdString();
    auto box = dorv::Dorv().openBox<model::Ware>(services::box_names::kWares, path);
    auto shops = dorv::Dorv().openBox<model::Shop>(services::box_names::kShop, path);
    const ware::WareList generated = generatedWares(n, 20261216);
    std::vector<std::pair<dorv::Key, dorv::Value>> entries;
    for (const auto& ware : generated) entries.emplace_back(dorv::Key(*ware->wareID), dorv::Value(dorv::ObjectPtr(ware)));
    box.impl().putAll(entries);
    const services::ShopData data(dorv::Dorv());
    QApplication::processEvents();
    const auto fileMb = [&] { return double(std::filesystem::file_size(box.impl().backend().path())) / 1e6; };
    const auto settled = [] {
        // The change events of earlier writes, as the application hears them, outside the timed work.
        QCoreApplication::sendPostedEvents();
        // The call above delivers only what is in Qt's own queue; this one also runs timers and
        // other waiting event sources.
        QApplication::processEvents();
    };
    const auto measured = [&](const std::function<void()>& work) {
        settled();
        const double before = fileMb();
        Measure m;
        m.ms = millisOf(work);
        // Read before the events are delivered, so what their handlers write is not part of the
        // growth.
        m.growthMb = fileMb() - before;
        // Then until the store's ware index has heard every change: the list is current then.
        m.heardMs = m.ms + millisOf(settled);
        return m;
    };
    const auto putEach = [&](const std::vector<model::Ware>& wares) {
        // The copy of the ware is made inside the timed loop and counts towards the cost per ware.
        for (const auto& ware : wares) box.put(*ware.wareID, std::make_shared<const model::Ware>(ware));
    };
    const ware::WareStore store(data.boxes().box(services::kWareBox));

    std::printf("\nBulk writes over %zu stored wares, ours (one batch) and one put per ware. Times in ms until the\n"
                "writes returned and until the ware index heard every change (the list is current then); growth\n"
                "of the box file in MB (a compaction may shrink it); ratio = per ware / ours, writes.\n\n",
                n);
    std::printf("  %-36s %7s %8s %8s %9s %9s %7s %7s %7s\n", "workload", "written", "ours", "+heard", "per ware",
                "+heard", "ratio", "MB", "MB/ware");

    // Every ware: sale 1 up by 10 %, through the panel's save.
    ware::WareActionsPanel panel({.wares = data.wares().all(), .subGroup = ware::kEveryGroup, .store = store});
    panel.percentField()->setText("10");
    bool saved = false;
    const Measure bulk = measured([&] { saved = panel.save(); });
    const ware::BulkEdit edit = panel.edit();
    std::vector<model::Ware> edited;
    // The list is read again after the panel's save, so the edit goes on top of it: a price of
    // 1500 stands at 1650 by then and becomes 1815 here. Made ahead of the timing, so the
    // reference does not pay for the editing.
    for (const auto& ware : data.wares().all()) edited.push_back(edit.applyTo(*ware, model::now()));
    const Measure bulkEach = measured([&] { putEach(edited); });
    row("bulk edit: every ware, +10 %", edited.size(), bulk, bulkEach);

    // The first ware moved to the end, then saved: every place changes.
    ware::SortWareScreen page(data.wares().all(), store);
    page.dropRow(0, page.model()->rowCount());
    // Counted before the save, while the store still holds the old places to compare with.
    const std::size_t placed = page.order().renumbered([&](const std::string& id) { return store.byId(id); }).size();
    // The save can still be going on when the call returns, so events are run until the page
    // reports the end. The write time of this row therefore includes event handling.
    const Measure order = measured([&] {
        page.save();
        while (page.isSaving()) QApplication::processEvents();
    });
    settled();
    // A new page over the saved order. Its first row is the ware that stood second at the start,
    // so moving it shifts the places again and the reference has real changes to write.
    ware::SortWareScreen again(data.wares().all(), store);
    again.dropRow(0, again.model()->rowCount());
    const auto renumbered = again.order().renumbered([&](const std::string& id) { return store.byId(id); });
    const Measure orderEach = measured([&] { putEach(renumbered); });
    row("custom order: first ware to the end", placed, order, orderEach);

    // A bulk save that reports failure misses the target however fast it was.
    const bool met = saved && bulk.ms <= kTargetMs && order.ms <= kTargetMs;
    std::printf("\nBulk edit within %.0f ms: %s; custom-order save within %.0f ms: %s\n", kTargetMs,
                saved && bulk.ms <= kTargetMs ? "met" : "missed", kTargetMs, order.ms <= kTargetMs ? "met" : "missed");
    box.impl().close();
    shops.impl().close();
    return met;
}

}  // namespace ware_bench
