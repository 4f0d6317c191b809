/*
 * Times the ware picker from a user's side and prints each time beside that of a simple reference.
 * runPickerRows takes the references first, a write with no page open and a plain list being
 * opened, then opens the full picker and the bill editor in turn. Each page is built several times
 * through `opened`, and the last one built stays up for the clicks, keys and box writes. Those act
 * on live widgets and on the real box, so their order matters: choices, renamed wares and filters
 * carry over into later rows. Table prints each row and gathers whether the limits were kept.
 */
#include "picker_rows.h"

#include <QApplication>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "app/theme/theme.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "screens/bill_screen/add_bill.h"
#include "screens/bill_screen/add_purchase_screen.h"
#include "screens/bill_screen/bill_list_screen.h"
#include "screens/bill_screen/shared/parts/item_selection_part.h"
#include "screens/bill_screen/shared/parts/ware_chooser.h"
#include "screens/bill_screen/shared/widgets/chip_list.h"
#include "services/shop_data.h"
#include "paint_watch.h"
#include "verdicts.h"

namespace bench {

namespace {

// Limits for our own times only. The reference beside them is printed for the ratio and can't fail
// a row.
constexpr double kOpeningMs = 200;
constexpr double kInputMs = 16;
constexpr int kRuns = 5;
using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy because sorting reorders it. The list can't be empty. With an even count it
// gives the upper of the two middle values: of writeAlone's 10 times, index 5, the sixth smallest.
double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Needs at least one time, since max_element of an empty list points at its end.
double slowest(const std::vector<double>& times) { return *std::max_element(times.begin(), times.end()); }

// From the start of `make` (the route's factory making the page) through its
// showing until `painted` paints: what a tap on the button that opens it
// waits for.
template <class Page>
double opened(std::unique_ptr<Page>& page, const std::function<std::unique_ptr<Page>()>& make,
              const std::function<QWidget&(Page&)>& painted) {
    bench::PaintWatch watch;
    // The page of the run before is destroyed before the clock starts, so its teardown isn't timed
    // and two pages never stand open together.
    page.reset();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();  // what earlier work left pending
    const auto start = Clock::now();
    page = make();
    page->resize(1280, 900);
    // The filter goes in before show(), so the first paint can't slip by unseen.
    painted(*page).installEventFilter(&watch);
    page->show();
    // WaitForMoreEvents sleeps until something arrives. The 10 ms tick wakes it, so the 60 second
    // limit is still looked at when a page never paints; without it the loop could sleep on for
    // good.
    QTimer wake;
    wake.start(10);
    while (!watch.painted && since(start) < 60'000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Read after the event pass that held the paint, so the whole pass counts. A page that never
    // painted isn't reported apart: it gives a time of about 60,000 ms, which misses the opening
    // limit.
    const double ms = since(start);
    painted(*page).removeEventFilter(&watch);
    return ms;
}

// A click on the centre of a list's row, as the mouse gives it.
void click(QListView& list, int row) {
    // visualRect answers in the viewport's coordinates, which is why the click goes to the
    // viewport and not to the list. The row must be scrolled into view, or the point falls
    // outside.
    const QRect cell = list.visualRect(list.model()->index(row, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
}

// The heading is printed on construction and each row as soon as it is measured. `met` starts true
// and can only fall, so one missed row decides the whole table.
struct Table {
    bool met = true;

    Table(const char* title, std::size_t wares) {
        std::printf("\n%s over %zu stored wares, in Persian. Times in ms until painted; ratio = reference / ours.\n\n",
                    title, wares);
        std::printf("| %-50s | %9s | %9s | %7s | %-28s | %-20s |\n", "workload", "ours", "reference", "ratio",
                    "reference", "target");
        // The dashes cover a column and the space on either side of it: 50 + 2 and 28 + 2.
        std::printf("|%s|-----------|-----------|---------|%s|----------------------|\n", std::string(52, '-').c_str(),
                    std::string(30, '-').c_str());
    }
    // A limit of 0 or less means the row has no target: its last column stays blank and `met` is
    // left alone. A time equal to the limit passes. The ratio is above 1 when ours is faster: ours
    // 4 ms against 10 ms gives 2.50x.
    void row(const std::string& workload, double ours, double reference, const char* referenceName, double limitMs) {
        // The workload goes through `padded` and a bare %s because printf's own widths count
        // bytes, and a workload can hold Persian letters, which take two bytes each in UTF-8.
        std::printf("| %s | %9.2f | %9.2f | %6.2fx | %-28s | %-20s |\n", padded(workload, 50).c_str(), ours, reference,
                    reference / ours, referenceName, limitMs > 0 ? withinMs(ours, limitMs).c_str() : "");
        met = met && (limitMs <= 0 || ours <= limitMs);
    }
};

// A plain list of every ware's name beside a filter: the reference of each row.
struct PlainList {
    // Must stay the first member: the two models below are its children, so it has to exist before
    // them, and it deletes them.
    QListView view;
    QStringListModel* names = new QStringListModel(&view);
    QSortFilterProxyModel* filter = new QSortFilterProxyModel(&view);

    explicit PlainList(const QStringList& all) {
        filter->setSourceModel(names);
        view.setModel(filter);
        // Lets the view take one row's size for all of them instead of measuring every name, which
        // keeps the reference cheap on a long list.
        view.setUniformItemSizes(true);
        view.resize(500, 900);
        names->setStringList(all);
    }
};

// Each ware's name in the box's key order, the order a new list gets them.
QStringList namesOf(const services::ShopData& data) {
    QStringList names;
    // Each stored ware must have a name, as it is read without a check.
    for (const auto& [key, entry] : data.wares().entries()) names << QString::fromStdString(*entry.ware->wareName);
    return names;
}

// One ware of the box written anew: renamed, or put new, or removed; each
// until the chips showed it.
struct WareWrites {
    // Held by reference, so setup and store must outlive this struct. `box` is filled from `setup`
    // and therefore has to be declared after it.
    const bill::BillSetup& setup;
    CountingExecutor& store;
    services::RecordBox<model::Ware> box = bill::BillBoxes::of(setup.data.boxes()).wares;

    double until(bill::WareChooser& chooser, const std::function<void()>& write) {
        // The store is handed over here, unlike for clicks, because a write leaves deferred work
        // with it.
        return msUntilRepainted(*chooser.chips()->viewport(), *chooser.chips()->model(), write, &store);
    }
    // The same write with no page following it: the store's own part, until
    // its change event arrived and nothing of it is left queued.
    double alone(const std::function<void()>& write) {
        // Lets out the events of earlier writes before the watch exists, so that they can't be
        // taken for this write's change.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        bool heard = false;
        const auto watch = box.watchChanges([&](const services::RecordChanges<model::Ware>&) { heard = true; });
        const auto start = Clock::now();
        write();
        QTimer wake;
        wake.start(10);
        // Both parts are needed: the event may arrive while work is still queued, and the store
        // may be idle before the event has arrived.
        while (!(heard && store.idle()) && since(start) < 60'000)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return since(start);
    }
    // Works on a copy, as the box shares its wares as const. The copy keeps the old wareID, so
    // writeRows gives an added ware its own.
    model::Ware renamed(const model::Ware& ware, const std::string& name) {
        model::Ware copy = ware;
        copy.wareName = name;
        copy.modifiedDate = model::now();
        return copy;
    }
};

// The reference of a write: a ware put and removed while no page follows the
// box (only the ware index, as always), until the store is idle.
double writeAlone(WareWrites& writes) {
    std::vector<double> alone;
    // Needs at least one ware in the box.
    const auto ware = writes.box.values().front();
    for (int run = 0; run < kRuns; ++run) {
        const std::string spare = "bench-spare-" + std::to_string(run);
        alone.push_back(writes.alone([&] {
            writes.box.put(dorv::Key(spare), std::make_shared<const model::Ware>(writes.renamed(*ware, spare)));
        }));
        // Each put is undone at once, so the box ends as it began. Puts and removals go into one
        // list, and the median is taken over all 10 times.
        alone.push_back(writes.alone([&] { writes.box.remove(dorv::Key(spare)); }));
    }
    return median(alone);
}

// Leaves its mark on the box: the renamed wares keep their new names, while each added one is
// removed in the same round. Called for the second page, it therefore starts from the names the
// first call left.
void writeRows(Table& table, WareWrites& writes, bill::WareChooser& chooser, double reference) {
    std::vector<double> changed, added, removed;
    for (int run = 0; run < kRuns; ++run) {
        // Rows 3 to 7 in turn, asked of the chooser at each run so that the renamed ware is one it
        // shows at that moment.
        const auto ware = chooser.wareAt(run + 3);
        const std::string name = "مداد تغییر یافته " + std::to_string(run);
        changed.push_back(writes.until(chooser, [&] {
            writes.box.put(dorv::Key(*ware->wareID), std::make_shared<const model::Ware>(writes.renamed(*ware, name)));
        }));
        const std::string id = "bench-added-" + std::to_string(run);
        model::Ware fresh = writes.renamed(*ware, "کالای تازه " + std::to_string(run));
        // The id inside the ware and the key it is stored under are kept the same, and the removal
        // below finds it by that key.
        fresh.wareID = id;
        // The write moves `fresh` away, so it can run just once; a second call would store an
        // emptied ware.
        added.push_back(writes.until(
            chooser, [&] { writes.box.put(dorv::Key(id), std::make_shared<const model::Ware>(std::move(fresh))); }));
        removed.push_back(writes.until(chooser, [&] { writes.box.remove(dorv::Key(id)); }));
    }
    table.row("a shown ware renamed in the box, median", median(changed), reference, "the write with no page",
              kInputMs);
    table.row("a ware added to the box, median", median(added), reference, "the write with no page", kInputMs);
    table.row("a ware removed from the box, median", median(removed), reference, "the write with no page", kInputMs);
}

// 50 clicks on chips, each until the page repainted: a chosen ware grows, a
// new one is added. The reference: a click selecting a row of the plain list.
void clickRows(Table& table, bill::WareChooser& chooser, PlainList& plain, const std::string& what) {
    std::vector<double> clicks, plainClicks;
    bill::ChipList& chips = *chooser.chips();
    for (int i = 0; i < 50; ++i) {
        // Even clicks go to row 0 and odd ones to rows 1, 3, 5, 7, 9 and 11 in turn: i = 0, 1, 2,
        // 3 clicks rows 0, 1, 0, 3. The plain list walks rows 0 to 11 instead, so each click
        // selects another row and gives it something to repaint. Both lists need 12 rows in view.
        clicks.push_back(msUntilRepainted(*chips.viewport(), *chips.model(), [&] { click(chips, i % 2 ? i % 12 : 0); }));
        plainClicks.push_back(
            msUntilRepainted(*plain.view.viewport(), *plain.filter, [&] { click(plain.view, i % 12); }));
    }
    table.row(what + " clicked, median of 50", median(clicks), median(plainClicks), "a click on the plain list",
              kInputMs);
    table.row(what + " clicked, slowest of 50", slowest(clicks), slowest(plainClicks), "a click on the plain list",
              kInputMs);
}

}  // namespace

bool runPickerRows(const bill::BillSetup& setup, CountingExecutor& store) {
    // As the application draws itself: its font, colours, style sheet and
    // right-to-left direction.
    app::Theme().apply(*qApp);
    auto start = Clock::now();
    // Called for its effect: the ware index is made here, so that its cost doesn't fall into the
    // first opening. It is printed at the end instead.
    setup.data.wares();
    const double indexed = since(start);
    const QStringList names = namesOf(setup.data);
    PlainList plain(names);
    plain.view.show();
    WareWrites writes{setup, store};
    // Must come before any page is opened, because a page following the box would add its own work
    // to the reference.
    const double written = writeAlone(writes);
    bool met = true;
    // The user comes to a picker through other pages, which load the fonts
    // and styles every page shares: the bill list first shown, untimed.
    start = Clock::now();
    {
        bill::BillListScreen list(std::nullopt, setup);
        list.resize(1280, 900);
        list.show();
        QTest::qWaitForWindowExposed(&list);
        QApplication::processEvents();
    }
    // Covers the closing of the bill list too, as the block above has ended by now.
    const double warmed = since(start);
    // The reference of an opening: a plain list of every name made and shown.
    std::unique_ptr<QListView> plainPage;
    // Measured once; the same figure stands beside all four opening rows.
    const double plainOpen = opened<QListView>(
        plainPage,
        [&] {
            auto view = std::make_unique<QListView>();
            view->setUniformItemSizes(true);
            // The model is a child of its view and goes with it, so each opening builds both.
            view->setModel(new QStringListModel(names, view.get()));
            return view;
        },
        [](QListView& v) -> QWidget& { return *v.viewport(); });
    plainPage.reset();

    {
        Table table("The full ware picker (افزودن کالا به فاکتور)", names.size());
        std::unique_ptr<bill::AddPurchaseScreen> page;
        // Wrapped in std::function here so that `opened` can deduce its page type; the plain list
        // above passes bare lambdas and has to name the type.
        const std::function make = [&] { return std::make_unique<bill::AddPurchaseScreen>(setup, QStringLiteral("sale")); };
        const std::function chips = [](bill::AddPurchaseScreen& p) -> QWidget& { return *p.chooser()->chips()->viewport(); };
        const double first = opened(page, make, chips);
        std::vector<double> again;
        // The first opening is kept out of the median. The page from the last run stays open and
        // is the one used below.
        for (int run = 0; run < kRuns; ++run) again.push_back(opened(page, make, chips));
        table.row("first opening after start-up, to its chips", first, plainOpen, "a list of the names opened",
                  kOpeningMs);
        table.row("opening again, median of 5", median(again), plainOpen, "a list of the names opened", kOpeningMs);

        bill::WareChooser& chooser = *page->chooser();
        clickRows(table, chooser, plain, "a chip");
        // Untimed. Steps of 97 spread the taps over the whole list instead of its first 200 rows:
        // with 1,000 wares shown, rows 0, 97, 194 and so on to 970, then 67. At least one ware
        // must be shown, or the remainder divides by zero.
        for (int i = 0; i < 200; ++i) page->tapWare(*chooser.wareAt(i * 97 % chooser.shownCount()));
        QLineEdit& field = *chooser.searchBar()->lineEditor();
        for (const QString& word : {QStringLiteral("مدا"), QStringLiteral("Pen")}) {
            const Keystrokes keys = typeAndErase(field, *chooser.chips()->viewport(), *chooser.chips()->model(), word);
            std::vector<double> plainKeys;
            // Filters by growing beginnings of the word: P, Pe, Pen. The plain list is not erased
            // letter by letter, so these times serve as the reference for the backspaces as well.
            for (qsizetype i = 1; i <= word.size(); ++i)
                plainKeys.push_back(msUntilRepainted(*plain.view.viewport(), *plain.filter,
                                                     [&] { plain.filter->setFilterFixedString(word.left(i)); }));
            // Gives the plain list all its rows back, for the next word and for the clicks that
            // follow.
            plain.filter->setFilterFixedString(QString());
            table.row("keys of \"" + word.toStdString() + "\", 200 lines chosen, slowest", slowest(keys.typed),
                      slowest(plainKeys), "the plain list filtered", kInputMs);
            table.row("backspaces of \"" + word.toStdString() + "\", slowest", slowest(keys.erased), slowest(plainKeys),
                      "the plain list filtered", kInputMs);
        }
        clickRows(table, chooser, plain, "a chip, 200 lines chosen,");
        writeRows(table, writes, chooser, written);
        std::printf("\n%zu lines chosen at the end. Before the first opening, untimed: the ware index made under the "
                    "splash, %.2f ms; the bill list shown, %.2f ms\n",
                    page->lines().size(), indexed, warmed);
        // The table ends with this block, so its result is carried out here.
        met = table.met;
    }
    {
        // The full picker was destroyed with the block above, so this page alone follows the box
        // during its writes.
        Table table("The bill editor with its inline ware picker", names.size());
        std::unique_ptr<bill::AddBill> page;
        const std::function make = [&] { return std::make_unique<bill::AddBill>(bill::BillEditorArgs{}, setup); };
        const std::function chips = [](bill::AddBill& p) -> QWidget& {
            return *p.inlinePicker()->chooser()->chips()->viewport();
        };
        const double first = opened(page, make, chips);
        std::vector<double> again;
        for (int run = 0; run < kRuns; ++run) again.push_back(opened(page, make, chips));
        table.row("first opening, to its chips", first, plainOpen, "a list of the names opened", kOpeningMs);
        table.row("opening again, median of 5", median(again), plainOpen, "a list of the names opened", kOpeningMs);
        bill::WareChooser& chooser = *page->inlinePicker()->chooser();
        clickRows(table, chooser, plain, "a chip");
        writeRows(table, writes, chooser, written);
        met = met && table.met;
    }
    return met;
}

}  // namespace bench
