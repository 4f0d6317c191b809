/*
 * Times the ware list page against plain references and judges the timings against limits in
 * milliseconds. A temporary store is filled and the ware index made before the page is built, so
 * that loading stays out of the page's timings. The steps then share one store and one page, and
 * their order matters: the first paint, one ware put while the page is open, the chip states with
 * that ware in the store, then searches and sorts. Waiting is done by running the Qt event loop
 * until a condition holds, with a paint seen through an event filter. The time of the put is split
 * up afterwards from the spans that the store's executor recorded.
 */
#include "ware_list_rows.h"

#include <QApplication>
#include <QEvent>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>

#include "app/provider/user_provider.h"
#include "app/provider/value_provider.h"
#include "app/provider/ware_provider.h"
#include "app/qt_executor.h"
#include "dorv/dorv_impl.h"
#include "bench_store.h"
#include "generated_wares.h"
#include "model/record_adapters.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "screens/ware_screen/services/ware_tools.h"
#include "screens/ware_screen/ware_list_screen.h"
#include "screens/ware_screen/ware_selection.h"
#include "services/box_names.h"
#include "services/shop_data.h"
#include "until_painted.h"
#include "verdicts.h"

namespace ware_bench {

namespace {

// Upper limits in milliseconds for the returned verdict. The keystroke limit is also applied to
// backspaces and to a chosen sort.
constexpr double kFirstRowsMs = 200;
constexpr double kUpdateMs = 16;
constexpr double kKeystrokeMs = 16;

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Notes the first paint of a view's rows once `armed` holds.
class PaintWatch final : public QObject {
public:
    // Nothing sets this back to false, so each measurement needs a watch of its own.
    bool painted = false;
    std::function<bool()> armed = [] { return true; };
    // Runs before the view handles the event, so the flag is set before the rows are drawn.
    // untilTrue looks at it only after processEvents has returned, so the time it gives includes
    // the drawing. Returning false lets the event go on to the view.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && armed()) painted = true;
        return false;
    }
};

// Runs the event loop until the condition holds; the time it took.
double untilTrue(Clock::time_point start, const std::function<bool()>& done) {
    while (!done()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    // Counted from the caller's start, not from the call, so two waits with the same start give
    // times that can be subtracted. There is no time limit: a condition that never comes true
    // keeps the loop running for good.
    return since(start);
}

// The filter sits on the viewport, since that is the widget an item view paints its rows in, and
// it is installed before show() so that the first paint cannot be missed. Page and list may be the
// same widget, as for the plain list. The watch leaves the viewport's filters when it is
// destroyed.
double showAndPaint(QWidget& page, QListView& list) {
    PaintWatch watch;
    list.viewport()->installEventFilter(&watch);
    const auto start = Clock::now();
    page.resize(1200, 900);
    page.show();
    return untilTrue(start, [&] { return watch.painted; });
}

// A ratio above 1 means ours took less time: 4 ms against a reference of 10 ms prints 2.5x.
void row(const char* title, double ours, double reference, const char* referenceName) {
    std::printf("  %-46s %9.2f %10.2f %8.1fx  (%s)\n", title, ours, reference, reference / ours, referenceName);
}

// Deals the wares out evenly by their index: ware 250 gets "Group 50", "tag250" and, from 1753 %
// 500, "tag253". The two tags of a ware differ, because their numbers are 6i + 3 apart, which is
// odd and so no multiple of 500. It takes at least 500 wares for every tag to occur.
model::Ware spread(const model::Ware& ware, std::size_t i) {
    model::Ware copy = ware;
    copy.category = "Group " + std::to_string(i % 200);
    copy.tags = std::vector<std::string>{"tag" + std::to_string(i % 500), "tag" + std::to_string((i * 7 + 3) % 500)};
    return copy;
}

// Where the time of one put goes while the list is open, in the order it is
// spent: the put itself (encoding, the write to the file), the turn that
// delivers its change events (the ware index, the page's watches), the
// store's flush to disk (fdatasync), the page's rebuild until its model is
// current, and the first paint of the list after it.
struct UpdateSplit {
    // Events and flush are sums of executor spans, the others come from clock readings. Time
    // between the spans belongs to no part, so the parts need not add up to the total.
    double put = 0, events = 0, flush = 0, rebuild = 0, paint = 0;
    double current = 0;  // from the put until the model is current
    double painted = 0;  // from the put until the list painted

    void print() const {
        const auto part = [](const char* title, double ms) { std::printf("    %-44s %9.2f\n", title, ms); };
        part("of which: the put (encode, write)", put);
        part("          change events (index, watches)", events);
        part("          the store's flush to disk (fdatasync)", flush);
        part("          the list rebuilt, its model current", rebuild);
        part("then:     first paint of the list", paint);
        part("put until painted", painted);
    }
};

// Puts one ware and waits twice from the same start, first for the extra row, then for the paint.
// The ware's ID must be new to the store and the page must list it under its current search, or
// the row count never grows by one and the wait does not end.
UpdateSplit putWhileOpen(TimedExecutor& store, const services::ShopData& data, ware::WareListScreen& page,
                         const std::shared_ptr<const model::Ware>& ware) {
    auto box = data.boxes().box(services::kWareBox);
    QApplication::processEvents();
    // The result is dropped: spans from before the put must not be counted in its split.
    store.take();
    // The zero time point stands for "not yet" in the checks on reset below.
    Clock::time_point delivered{}, reset{};
    PaintWatch watch;  // the first paint after the model changed
    // Paints before the model's reset still show the old rows, so they are not counted.
    watch.armed = [&] { return reset != Clock::time_point{}; };
    page.listView()->viewport()->installEventFilter(&watch);
    const auto listening = box.watchChanges([&](const auto&) { delivered = Clock::now(); });
    const auto resets = QObject::connect(page.model(), &QAbstractItemModel::modelReset, [&] {
        // Keeps the first reset only; a later one would move the end of the rebuild.
        if (reset == Clock::time_point{}) reset = Clock::now();
    });
    const int before = page.model()->rowCount();
    UpdateSplit split;
    const auto start = Clock::now();
    box.put(dorv::Key(*ware->wareID), ware);
    split.put = since(start);
    split.current = untilTrue(start, [&] { return page.model()->rowCount() == before + 1; });
    split.painted = untilTrue(start, [&] { return watch.painted; });
    // The connection has no receiver object that would end it, and its lambda refers to locals of
    // this function, so it has to go before they do.
    QObject::disconnect(resets);
    page.listView()->viewport()->removeEventFilter(&watch);
    // If no span ends before the reset, the rebuild is counted from the put itself.
    Clock::time_point storeDone = start;
    // The span during which the last change event arrived counts as events, every other one as
    // flush. With spans of 1 to 3 ms and 4 to 9 ms, a delivery at 2 and a reset at 12, events get
    // 2, flush 5 and the rebuild 12 - 9 = 3.
    for (const auto& span : store.take()) {
        const double ms = std::chrono::duration<double, std::milli>(span.end - span.start).count();
        (span.start <= delivered && delivered <= span.end ? split.events : split.flush) += ms;
        // A span that ends after the reset is left out here, as it would make the rebuild
        // negative.
        if (span.end < reset) storeDone = std::max(storeDone, span.end);
    }
    split.rebuild = std::chrono::duration<double, std::milli>(reset - storeDone).count();
    split.paint = split.painted - split.current;
    return split;
}

}  // namespace

// Needs n of at least 1, since the added ware is copied from the first stored one.
bool runListScreenRows(std::size_t n) {
    // Declared first and so destroyed last, after everything that uses the files in it.
    QTemporaryDir folder;
    TimedExecutor& store = prepareStore();
    auto box = dorv::Dorv().openBox<model::Ware>(services::box_names::kWares, folder.filePath("db").toStdString());
    auto shops = dorv::Dorv().openBox<model::Shop>(services::box_names::kShop, folder.filePath("db").toStdString());
    const ware::WareList generated = generatedWares(n, 20261215);
    std::vector<std::pair<dorv::Key, dorv::Value>> entries;
    ware::WareList stored;
    for (std::size_t i = 0; i < generated.size(); ++i) {
        auto ware = std::make_shared<const model::Ware>(spread(*generated[i], i));
        stored.push_back(ware);
        entries.emplace_back(dorv::Key(*ware->wareID), dorv::Value(dorv::ObjectPtr(ware)));
    }
    box.impl().putAll(entries);
    const services::ShopData data(dorv::Dorv());
    app::WareProvider groups;
    app::UserProvider users;
    app::ValueProvider values;
    // Runs what the puts have queued, so that it does not fall into the first timing.
    QApplication::processEvents();

    std::printf("\nThe ware list page over %zu stored wares (200 groups, 500 tags). Times in ms; ratio = reference /\n"
                "ours.\n\n",
                n);
    std::printf("  %-46s %9s %10s %9s\n", "workload", "ours", "reference", "ratio");

    // Showing the page until its first rows paint, against a plain list of
    // the names. The ware index is made while the splash shows, before any page.
    auto start = Clock::now();
    // Called for its effect. Its time is printed on its own and left out of firstRows.
    data.wares();
    const double indexed = since(start);
    start = Clock::now();
    auto page = std::make_unique<ware::WareListScreen>(
        ware::WareSetup{.groups = groups, .data = data, .users = &users, .values = &values}, std::nullopt);
    const double built = since(start);
    const double shown = showAndPaint(*page, *page->listView());
    const double firstRows = built + shown;
    QStringList names;
    for (const auto& ware : stored) names.append(QString::fromStdString(*ware->wareName));
    start = Clock::now();
    QListView plain;
    auto* plainModel = new QStringListModel(names, &plain);
    plain.setModel(plainModel);
    const double plainRows = since(start) + showAndPaint(plain, plain);
    row("first rows of the list can paint", firstRows, plainRows, "QListView over the names");
    std::printf("    %-44s %9.2f\n", "of which: the page made, its rows ordered", built);
    std::printf("    %-44s %9.2f\n", "          shown until its first rows paint", shown);
    std::printf("    %-44s %9.2f\n", "before it: the ware index, made under the splash", indexed);

    // One ware put while the list is open, until the list shows it, and
    // where that time goes.
    model::Ware added = *stored.front();
    // A new ID makes the put add a row instead of replacing one, which putWhileOpen waits for.
    added.wareID = "bench-new";
    added.wareName = "a ware put while the list is open";
    const UpdateSplit split = putWhileOpen(store, data, *page, std::make_shared<const model::Ware>(added));
    const double update = split.current;
    names.append(QString::fromStdString(*added.wareName));
    start = Clock::now();
    plainModel->setStringList(names);
    // repaint() draws at once instead of queuing a paint, so the reference time includes the
    // drawing.
    plain.viewport()->repaint();
    const double plainUpdate = since(start);
    row("one ware put, until the list is current", update, plainUpdate, "the names list set again");
    split.print();

    // The chip states of the action bar, as a selection change asks them.
    ware::WareSelection selection;
    ware::WareList selected;
    // Steps through the store by sevens and wraps round: among 20,000 wares, i = 3,000 picks
    // 21,000 % 20,000 = 1,000. A smaller store ends the loop at its own size.
    for (std::size_t i = 0; i < 10'000 && i < stored.size(); ++i) {
        selection.add(*stored[i * 7 % stored.size()]->wareID);
    }
    // The scan takes wares where the selection holds IDs, so they are looked up here, outside both
    // timings.
    for (const auto& id : selection.ids()) selected.push_back(data.wares().entries().at(dorv::Key(id)).ware);
    const auto tags = data.wares().tags();
    const auto groupNames = data.wares().groups();
    start = Clock::now();
    selection.add("bench-new");  // a change: the counts are made again
    std::size_t on = 0;
    for (const auto& tag : tags) on += selection.tagOn(tag, data.wares());
    for (const auto& group : groupNames) on += selection.groupOn(group, data.wares());
    const double chips = since(start);
    const ware::WareList all = data.wares().all();
    start = Clock::now();
    std::size_t scanned = 0;
    for (const auto& tag : tags) scanned += ware::WareTools::tagExist(selected, QString::fromStdString(tag), all);
    for (const auto& group : groupNames)
        scanned += ware::WareTools::groupExist(QString::fromStdString(group), selected, all);
    const double scan = since(start);
    row("chip states: 700 chips, 10,000 selected", chips, scan, "a scan of the stored wares per chip");
    (void)on;
    (void)scanned;

    // Keys typed into the page's own search field and a sort chosen, each
    // until the list repainted.
    bool keysMet = true;
    QLineEdit& field = *page->searchBar()->lineEditor();
    QWidget& listed = *page->listView()->viewport();
    for (const QString& word : {QStringLiteral("table"), QStringLiteral("ماکار"), QStringLiteral("ر")}) {
        const bench::Keystrokes keys = bench::typeAndErase(field, listed, *page->model(), word);
        // The keys have been timed by now. Each prefix is searched again only to count its rows
        // for the title, "ta" for i = 1, and the search is then cleared for the next one.
        for (std::size_t i = 0; i < keys.typed.size(); ++i) {
            page->setSearch(word.left(qsizetype(i + 1)));
            const std::string title = "key to repaint \"" + word.left(qsizetype(i + 1)).toStdString() + "\" (" +
                                      std::to_string(page->model()->rowCount()) + ")";
            page->setSearch(QString());
            // limitRow stands left of && so that it still runs, and prints its row, after an
            // earlier limit was missed.
            keysMet = bench::limitRow(title, keys.typed[i], kKeystrokeMs) && keysMet;
            std::printf("    the window thread's CPU %.1f ms\n", keys.typedCpu[i]);
        }
        const double erased = *std::max_element(keys.erased.begin(), keys.erased.end());
        keysMet = bench::limitRow("backspaces of \"" + word.toStdString() + "\", slowest", erased, kKeystrokeMs) && keysMet;
    }
    for (const QString& key : {ware::WareSortKey::name, ware::WareSortKey::createdDate, ware::WareSortKey::price,
                               ware::WareSortKey::quantity, ware::WareSortKey::modifiedDate}) {
        const double ms = bench::msUntilRepainted(listed, *page->model(), [&] { page->setSort(key); });
        keysMet = bench::limitRow("sort chosen to repaint: " + key.toStdString(), ms, kKeystrokeMs) && keysMet;
    }

    // The put is judged by the time until painted, not by the shorter time until current in its
    // row. The chip states have no limit.
    const bool met = firstRows <= kFirstRowsMs && split.painted <= kUpdateMs && keysMet;
    std::printf("\nFirst rows: %s; one ware put until the list repainted (the store's flush and events\n"
                "included): %s\n",
                bench::withinMs(firstRows, kFirstRowsMs).c_str(), bench::withinMs(split.painted, kUpdateMs).c_str());
    // The page goes first, while the boxes and the data it was built on still exist.
    page.reset();
    box.impl().close();
    shops.impl().close();
    return met;
}

}  // namespace ware_bench
