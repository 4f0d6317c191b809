/*
 * Splits a custom-order save into stages and times each, by making the calls one after another and
 * delivering the queued events receiver by receiver. The stages must keep their order: the put
 * posts the change events, hearing them queues the list page's work, and only then is there a
 * rebuild to time. Encoding and writing are also measured apart, on a copy of the changed records,
 * to show how much of the put they account for. Each round works on the order the round before it
 * stored, and the table gives the best and worst time of every stage.
 */
#include "save_stages.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "app/provider/user_provider.h"
#include "app/provider/value_provider.h"
#include "app/provider/ware_provider.h"
#include "bench_store.h"
#include "dorv/binary_writer_impl.h"
#include "dorv/dorv_impl.h"
#include "dorv/frame.h"
#include "generated_wares.h"
#include "screens/ware_screen/services/custom_order.h"
#include "screens/ware_screen/ware_list_model.h"
#include "screens/ware_screen/ware_list_screen.h"
#include "screens/ware_screen/services/ware_store.h"
#include "services/box_names.h"
#include "services/shop_data.h"

namespace ware_bench {

namespace {

double millisOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void printCustomOrderStages(std::size_t n) {
    QTemporaryDir folder;
    // Needs the QApplication to exist, since the store's events are bound to it; a second call in
    // the same process does nothing more.
    prepareStore();
    const std::string path = folder.filePath("db").toStdString();
    auto box = dorv::Dorv().openBox<model::Ware>(services::box_names::kWares, path);
    auto shops = dorv::Dorv().openBox<model::Shop>(services::box_names::kShop, path);
    std::vector<std::pair<dorv::Key, dorv::Value>> entries;
    for (const auto& ware : generatedWares(n, 20261217))
        entries.emplace_back(dorv::Key(*ware->wareID), dorv::Value(dorv::ObjectPtr(ware)));
    box.impl().putAll(entries);
    entries.clear();
    const services::ShopData data(dorv::Dorv());
    app::WareProvider groups;
    app::UserProvider users;
    app::ValueProvider values;
    ware::WareListScreen list(ware::WareSetup{.groups = groups, .data = data, .users = &users, .values = &values},
                              std::nullopt);
    // The check at the end of each round looks for the moved ware in the last row, which holds
    // only under this sort.
    list.setSort(ware::WareSortKey::custom);
    // Delivers what filling the store and opening the page left queued, so the first round does
    // not pay for it.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    ware::WareStore store(data.boxes().box(services::kWareBox));

    constexpr int kRounds = 3;
    std::printf("\nA custom-order save over %zu stored wares, the first ware moved to the end, stage by stage, with\n"
                "the ware list page open beneath it, in %d rounds. Times in ms.\n\n",
                n, kRounds);
    // Each round moves the first ware to the end of what is stored now, so every place changes.
    std::vector<std::pair<const char*, std::vector<double>>> stages;
    // The index fixes the row in the printed table, so stages can be noted in another order than
    // they are shown: row 1 is noted before row 0, and the resize leaves an empty slot for it.
    const auto note = [&](std::size_t at, const char* title, double ms) {
        if (stages.size() <= at) stages.resize(at + 1);
        stages[at].first = title;
        stages[at].second.push_back(ms);
    };
    bool current = true;
    for (int round = 0; round < kRounds; ++round) {
        ware::CustomOrder order(data.wares().all());
        // The target is an index here, so the last place is n - 1; n must be at least 1.
        order.moveItem(0, int(n) - 1);
        const auto lookup = [&](const std::string& id) { return store.byId(id); };
        std::size_t found = 0;
        // Timed on its own over the whole order. The renumbering below gets the same lookup and
        // pays for its calls again, so this row stays out of the total.
        note(1, "  of which the lookups by id", millisOf([&] {
                 for (const auto& ware : order.working()) found += bool(lookup(*ware->wareID));
             }));
        ware::WareList changed;
        const double placing = millisOf([&] { changed = order.renumbered(lookup); });

        std::vector<dorv::Frame> frames;
        for (const auto& ware : changed)
            frames.push_back(dorv::Frame::of(dorv::Key(*ware->wareID), dorv::Value(dorv::ObjectPtr(ware))));
        // The frames are built before the clock starts; the timed part is the encoding alone.
        dorv::BinaryWriterImpl writer(dorv::Dorv());
        const double encoding = millisOf([&] {
            for (const auto& frame : frames) writer.writeFrame(frame);
        });
        frames.clear();
        // Unbuffered, so the timed write hands the bytes to the system instead of leaving them in
        // QFile's buffer; Truncate drops the bytes of the round before. Nothing forces them to the
        // disk here, as the flush has a row of its own.
        QFile copy(folder.filePath("written-bytes"));
        copy.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
        const auto bytes = writer.toBytes();
        const double writing = millisOf([&] { copy.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())); });
        copy.close();
        // The real save. It encodes and writes again by itself, whatever was measured above.
        const double putting = millisOf([&] { store.putAll(changed); });
        const double flushing = millisOf([&] { box.impl().backend().flushToDisk(); });
        // The store's posted work: its change events, heard by the ware index
        // and queued by the list page, and its end-of-turn flush (done above).
        const double hearing = millisOf([&] { QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall); });
        // Only the calls queued for the page are delivered. They are there because the step before
        // has run; timed earlier, this would find nothing of this round's changes.
        const double rebuilding = millisOf([&] { QCoreApplication::sendPostedEvents(&list, QEvent::MetaCall); });
        const double rest = millisOf([] {
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
        });
        note(0, "new order: places and the changed records", placing);
        note(2, "batch put: encode, memory, one write", putting);
        note(3, "  of which the store's encoding", encoding);
        note(4, "  of which one write of the encoded bytes", writing);
        note(5, "flush to disk (fdatasync)", flushing);
        note(6, "change events: ware index and list queue", hearing);
        note(7, "list page rebuild", rebuilding);
        note(8, "the rest of the turn (a compaction's switch)", rest);
        // The "of which" rows are left out, as they would count the same work twice. Stages of 40,
        // 90, 30, 20, 50 and 5 ms give 235.
        note(9, "total until the list is current", placing + putting + flushing + hearing + rebuilding + rest);
        // Once a round fails, the answer stays NO. The row count is tested first, so the last row
        // is read only when the list has all n rows.
        current = current && list.model()->rowCount() == int(n) &&
                  list.model()->wareAt(int(n) - 1)->wareID == order.working().back()->wareID;
    }
    std::printf("  %-44s %8s %8s\n", "stage", "best", "worst");
    for (auto& [title, times] : stages) {
        // Each stage is sorted by itself, so its best time can come from another round than the
        // best total, and the column need not add up.
        std::sort(times.begin(), times.end());
        std::printf("  %-44s %8.0f %8.0f\n", title, times.front(), times.back());
    }
    std::printf("\n  (the lookups, the encoding and the write are measured apart; encoding and write are the store's floor)\n"
                "  the list shows the moved ware last after every round: %s\n",
                current ? "yes" : "NO");
    box.impl().close();
    shops.impl().close();
}

}  // namespace ware_bench
