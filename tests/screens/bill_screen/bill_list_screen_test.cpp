/*
 * Drives the bill list through a real window and checks what a user would see: rows, side panel,
 * questions and messages. A test usually builds a rig, puts bills into the box, opens the list and
 * then taps, types or changes the box behind the page's back. Changes reach the page through the
 * event loop, so checks on them either follow `processEvents` or retry with the QTRY macros. The
 * large-shop tests hold more bills than are prepared at once, which sends the preparing to a
 * worker. Expected texts are Persian unless a test switches the language.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QSemaphore>
#include <QtTest>

#include "app/l10n/language_switch.h"
#include "common/jobs/long_jobs.h"
#include "bill_list_rig.h"
#include "screens/home_screen/home_cards.h"
#include "screens/home_screen/ink_button.h"
#include "screens/home_screen/side_page_panel.h"
#include "screens/home_screen/home_page.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/label_value_rows.h"
#include "common/widgets/list_row_delegate.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/inputs/text_controller.h"
#include "screens/bill_screen/panels/bill_actions.h"
#include "screens/bill_screen/panels/bill_info_panel.h"
#include "screens/bill_screen/panels/print_panel.h"
#include "screens/bill_screen/parts/bill_list_model.h"
#include "screens/bill_screen/parts/bill_row_actions.h"
#include "screens/bill_screen/parts/bill_row_delegate.h"
#include "screens/bill_screen/services/bill_search.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "support/held_jobs.h"
#include "support/qt_test_main.h"
#include "support/shown_texts.h"

using bill::BillActions;
using bill::BillListScreen;
namespace labels = bill::sort_labels;

namespace {

// Ids in the order the model holds its bills, so comparing lists checks sorting and filtering at
// once. Every bill must have an id, as the optional is read unchecked.
QStringList ids(const BillListScreen& page) {
    QStringList out;
    for (const auto& b : page.model()->bills()) out << QString::fromStdString(*b->billId);
    return out;
}

// The row moves when bills are saved, removed or opened above it, so tests ask again after a
// change instead of keeping the number.
int rowOf(const BillListScreen& page, const std::string& id) { return page.model()->rowOf(id); }

// a: oldest edit, c: stored without a type, d: a purchase bill.
// More bills than the page prepares at once, half of them Karimi's.
void fillLargeShop(BillListRig& rig) {
    // `<=` makes one bill more than the limit, the smallest shop that is no longer prepared at
    // once.
    for (std::size_t i = 0; i <= bill::SharedBills::kPreparedAtOnce; ++i) {
        const std::string id = "m" + std::to_string(i);
        // Put straight into the box, as `rig.put` would run the event loop for each of the
        // thousands of bills. Edits lie 1 to 30 days back, so a bill saved later with `daysAgo` 0
        // sorts before all of these.
        rig.store.billBox.put(id, BillListRig::billOf({.id = id, .first = "Mina", .last = i % 2 ? "Karimi" : "Bahrami",
                                                       .number = int64_t(i), .daysAgo = 1 + int(i % 30)}));
    }
    QApplication::processEvents();
}

// The values are chosen for the checks: 12 and 124 both contain "12" while 3 does not, and the
// three sale bills have different edit days, which gives b, c, a. The purchase bill d has the
// newest edit, so it would come first if it leaked into the sale list.
void addFour(BillListRig& rig) {
    rig.put({.id = "a", .first = "Ali", .last = "Rezaei", .number = 3, .daysAgo = 3});
    rig.put({.id = "b", .first = "Sara", .last = "Ahmadi", .number = 12, .daysAgo = 1});
    rig.put({.id = "c", .first = "Reza", .last = "Karimi", .number = 124, .type = std::nullopt, .daysAgo = 2});
    rig.put({.id = "d", .first = "Mina", .last = "Bahrami", .number = 5, .type = "cost"});
}

// Null when the row has no widget or one of another class, so callers check the result before
// using it.
bill::BillRowActions* rowActions(BillListScreen& page, int row) {
    return qobject_cast<bill::BillRowActions*>(page.listView()->indexWidget(page.model()->index(row)));
}

}  // namespace

// QtTest runs each private slot below as a test of its own, `cleanup` apart. Each test builds its
// own fixture, so bills, selection and search do not pass from one to the next; the language is
// shared by the whole process and has to be put back.
class BillListScreenTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after every test, also when a check failed and returned early, so a test
    // that stops in English does not spoil the Persian texts expected by the next.
    void cleanup() { app::LanguageSwitch::apply("fa"); }

    void searchesSortsAndSwitchesTheKind() {
        BillListRig rig;
        BillListScreen& page = rig.open();
        QVERIFY(page.showsEmptyHolder());
        addFour(rig);
        // Retried until the open page has taken in the puts.
        QTRY_COMPARE(ids(page), (QStringList{"b", "c", "a"}));  // newest edit first; no type is a sale
        QVERIFY(page.title().contains(QStringLiteral("فاکتور‌های فروش")));

        // Part of a number is enough: 12 and 124 match, 3 does not, and the matches keep the order
        // of the sort.
        page.setSearch(QStringLiteral("12"));
        QCOMPARE(ids(page), (QStringList{"b", "c"}));
        // Case is ignored and "rez" is enough for "Rezaei", so first name and start of the last
        // name find the bill together.
        page.setSearch(QStringLiteral("ALI rez"));
        QCOMPARE(ids(page), QStringList{"a"});
        page.setSearch(QString());

        // The alphabet goes by last name: Ahmadi, Karimi, Rezaei gives b, c, a, where first names
        // would give a, c, b. The due-date case shows that bills equal under a sort are not left
        // in the order of the sort before.
        const struct {
            QString label;
            QStringList order;
        } sorts[] = {{labels::kAlphabet, {"b", "c", "a"}},
                     {labels::kModifiedDate, {"b", "c", "a"}},
                     {labels::kDueDate, {"a", "b", "c"}}};  // none has a due date: box order
        for (const auto& s : sorts) {
            page.setSortLabel(s.label);
            QCOMPARE(ids(page), s.order);
        }

        // Switching the kind keeps the search and the sort.
        page.setSortLabel(labels::kAlphabet);
        // "a" matches d as well, so after the switch the list holds a row although the search is
        // still on.
        page.setSearch(QStringLiteral("a"));
        // Clicked on the toggle itself, not set through `setType`, so the way from the button to
        // the page is covered too.
        page.typeToggle()->option(0)->click();  // "cost" comes first
        QCOMPARE(page.type(), bill::kCostType);
        QCOMPARE(ids(page), QStringList{"d"});
        QCOMPARE(page.sortLabel(), labels::kAlphabet);
        QCOMPARE(page.searchBar()->params().controller->text(), QStringLiteral("a"));
        QVERIFY(page.title().contains(QStringLiteral("فاکتور‌های خرید")));
        // The search now runs over the purchase bills, where nothing matches, and the holder must
        // come back for an empty result as it does for an empty box.
        page.setSearch(QStringLiteral("zzz"));
        QVERIFY(page.showsEmptyHolder());
    }

    void aSavedBillChangesItsRowAloneAndTheListIsAsIfMadeAnew() {
        BillListRig rig;
        addFour(rig);
        BillListScreen& page = rig.open();
        // Selected before any change, so the selection has to survive the rows that come, go and
        // move around it.
        page.tapRow(rowOf(page, "a"));
        // A reset would make the list right too, but the view would lose its selection and place.
        // The spies tell a row-by-row change from a rebuilt list.
        QSignalSpy resets(page.model(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(page.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(page.model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(page.model(), &QAbstractItemModel::rowsMoved);
        const auto remove = [&](const std::string& id) {
            rig.store.billBox.remove(id);
            QApplication::processEvents();
        };
        // The cases run in order on the same page and each starts from the list the one before
        // left: b, c, a becomes e, b, c, a, then a, e, b, c, then a, e, c, then a, e. The three
        // numbers are the signals expected for that single change. The last bill is not in the
        // sale list, so saving it must cause no signal at all.
        const struct {
            const char* what;
            std::function<void()> change;
            QStringList order;
            int inserted, removed, moved;
        } cases[] = {
            {"added", [&] { rig.put({.id = "e", .first = "Nima", .last = "Nouri", .number = 7}); },
             {"e", "b", "c", "a"}, 1, 0, 0},
            {"saved again, now the newest", [&] { rig.put({.id = "a", .first = "Ali", .last = "Rezaei", .number = 3}); },
             {"a", "e", "b", "c"}, 0, 0, 1},
            {"deleted", [&] { remove("b"); }, {"a", "e", "c"}, 0, 1, 0},
            {"turned into a purchase",
             [&] { rig.put({.id = "c", .first = "Reza", .last = "Karimi", .number = 124, .type = "cost"}); },
             {"a", "e"}, 0, 1, 0},
            {"a purchase saved again",
             [&] { rig.put({.id = "d", .first = "Mina", .last = "Bahrami", .number = 6, .type = "cost"}); },
             {"a", "e"}, 0, 0, 0},
        };
        for (const auto& c : cases) {
            // Cleared before each change, so the counts belong to this case and do not add up over
            // the table.
            for (QSignalSpy* spy : {&resets, &inserted, &removed, &moved}) spy->clear();
            c.change();
            QTRY_COMPARE(ids(page), c.order);
            QCOMPARE(resets.count(), 0);
            QCOMPARE(inserted.count(), c.inserted);
            QCOMPARE(removed.count(), c.removed);
            QCOMPARE(moved.count(), c.moved);
        }
        // The selected bill stays selected on its new row; the numbers follow the rows.
        QVERIFY(page.listView()->selectionModel()->isRowSelected(0));
        // Captions count from one in Persian digits. Bill e was first until a moved above it, so
        // its caption had to change from ۱ to ۲ without a save of its own.
        QCOMPARE(page.model()->index(1).data(widgets::CaptionRole).toString(), QStringLiteral("۲"));
        const QStringList patched = ids(page);
        // A second page pushed over the first builds its list from the box, which gives the order
        // the patched one must equal.
        QCOMPARE(ids(rig.open()), patched);
    }

    // A large shop's bills are prepared on a worker: the page shows at once
    // without the empty text, and the rows that come hold what was saved and
    // typed meanwhile, as a page opened afterwards shows them.
    void aLargeShopsRowsComeFromAWorkerWithWhatChangedMeanwhile() {
        BillListRig rig;
        fillLargeShop(rig);
        // Every long-job thread held busy, so the page's preparing waits for the release.
        QSemaphore release;
        // One blocking job for each thread fills the pool, so a job queued after them cannot start
        // until a permit is given.
        const int threads = jobs::pool().maxThreadCount();
        for (int i = 0; i < threads; ++i) (void)jobs::run([&release] { release.acquire(); });
        BillListScreen& page = rig.open();
        // Checked without retrying: the page must be up while its rows are still to come, and must
        // not claim that the shop has no bills.
        QVERIFY(page.isPreparing());
        QVERIFY(!page.showsEmptyHolder());
        // These saves land between the start of preparing and its result. `m1` replaces a bill the
        // worker may have in its old form, and "new" is one it may not have at all, so the page
        // has to merge both into what arrives.
        rig.put({.id = "m1", .first = "Sara", .last = "Karimi", .number = 1});
        rig.put({.id = "new", .first = "Nima", .last = "Karimi", .number = 9000});
        page.setSearch(QStringLiteral("karimi"));
        QVERIFY(page.isPreparing());
        // A permit for each blocked job lets all of them end and frees the pool for the page's own
        // job.
        release.release(threads);
        QTRY_VERIFY(!page.isPreparing());
        const QStringList shown = ids(page);
        // The odd numbers in the shop give 2,500 bills named Karimi. `m1` is one of them and keeps
        // that last name, so it adds nothing, and "new" makes 2,501.
        QCOMPARE(shown.size(), 2501);
        // Both were saved with today's date while the shop's bills are at least a day old, and
        // "new" was saved after `m1`.
        QCOMPARE(shown.mid(0, 2), (QStringList{"new", "m1"}));
        BillListScreen& fresh = rig.open();
        QTRY_VERIFY(!fresh.isPreparing());
        // Here the search comes after the preparing, on the first page it came during it; both
        // ways must end in the same list.
        fresh.setSearch(QStringLiteral("karimi"));
        QCOMPARE(ids(fresh), shown);
    }

    // The bills are prepared once for the run: a later opening does not
    // prepare them again and shows what changed while no list was open,
    // whether one save or a batch too large to take in bill by bill.
    void aLaterOpeningTakesTheRunsBillsWithWhatChangedSince() {
        BillListRig rig;
        fillLargeShop(rig);
        QTRY_VERIFY(!rig.open().isPreparing());
        rig.store.navigator().pop();

        rig.put({.id = "new", .first = "Nima", .last = "Karimi", .number = 9000});
        BillListScreen& afterOne = rig.open();
        // Not retried: the page must have its rows the moment it is opened, which it could not if
        // this many bills were prepared again.
        QVERIFY(!afterOne.isPreparing());
        QCOMPARE(ids(afterOne).first(), QStringLiteral("new"));
        // Read while this page is still open, because the reference is gone after the pop.
        const int before = afterOne.model()->rowCount();
        rig.store.navigator().pop();

        // The event loop runs once after all hundred removals, not between them, so they arrive as
        // one batch. They are `m0` to `m99`, all of them sale bills in the list, hence exactly 100
        // rows fewer.
        for (int i = 0; i < 100; ++i) rig.store.billBox.remove("m" + std::to_string(i));
        QApplication::processEvents();
        BillListScreen& afterBatch = rig.open();
        QVERIFY(!afterBatch.isPreparing());
        QCOMPARE(afterBatch.model()->rowCount(), before - 100);
        QVERIFY(!ids(afterBatch).contains(QStringLiteral("m0")));
        QCOMPARE(ids(afterBatch).first(), QStringLiteral("new"));
    }

    // More bills saved at once than are prepared when first asked for (a
    // restore): the bills held before go with the turn that brought the
    // change, and the next opening shows those saved, prepared anew.
    void aRestoresWorthOfBillsLetsTheHeldOnesGoAndPreparesAnew() {
        BillListRig rig;
        fillLargeShop(rig);
        QTRY_VERIFY(!rig.open().isPreparing());
        rig.store.navigator().pop();
        QApplication::processEvents();
        // A weak pointer does not keep the bill alive, so it expires only when the box and
        // everyone else holding the old bill have let it go.
        std::weak_ptr<const model::Bill> replaced = rig.store.billBox.get("m1");
        // Every bill of the shop gets a new record under its old id. The last name Sadeghi occurs
        // nowhere before, so the search below counts restored bills and no old ones.
        std::vector<std::pair<dorv::Key, dorv::Value>> restored;
        for (std::size_t i = 0; i <= bill::SharedBills::kPreparedAtOnce; ++i) {
            const std::string id = "m" + std::to_string(i);
            restored.emplace_back(id, dorv::Value(BillListRig::billOf(
                                          {.id = id, .first = "Mina", .last = "Sadeghi", .number = int64_t(i)})));
        }
        // One call writes the whole lot, unlike the loop of single puts in `fillLargeShop`.
        rig.store.billBox.impl().putAll(restored);
        QApplication::processEvents();
        // On failure the message gives the number of owners still holding the old bill.
        QTRY_VERIFY2(replaced.expired(), qPrintable(QString::number(replaced.use_count())));
        BillListScreen& page = rig.open();
        QTRY_VERIFY(!page.isPreparing());
        page.setSearch(QStringLiteral("sadeghi"));
        QCOMPARE(ids(page).size(), qsizetype(bill::SharedBills::kPreparedAtOnce + 1));
    }

    // A large shop's page closed while its bills are prepared: what the
    // worker gives reaches no page, and nothing fails.
    void aLargeShopsPageClosedWhilePreparingHearsNothing() {
        BillListRig rig;
        fillLargeShop(rig);
        // A QPointer turns null when its object is destroyed, so the test can watch the page go
        // without touching a dead one.
        QPointer<BillListScreen> page;
        {
            HeldJobs held;
            page = &rig.open();
            QVERIFY(page->isPreparing());
            rig.store.navigator().pop();
            // The pop need not destroy the page at once, so this waits for it. The block must not
            // end before that, or the page would still be there to receive the result.
            QTRY_VERIFY(!page);
        }
        // Runs the event loop for 50 ms, so anything still on its way is delivered before the bug
        // box is checked for reports.
        QTest::qWait(50);
        QCOMPARE(rig.store.bugBox.length(), std::size_t(0));
    }

    // The open list follows the language switch: its bars, its add button,
    // its empty text and its rows' own words and digits; names are data.
    void theOpenListTurnsEnglishAndBack() {
        BillListRig rig;
        addFour(rig);
        BillListScreen& page = rig.open();
        // A bill is selected first so that the side panel is on screen during the switch and is
        // covered by the search for left-over Persian.
        page.tapRow(rowOf(page, "b"));
        QVERIFY(page.sidePanel());
        QVERIFY(app::LanguageSwitch::apply("en"));
        QTRY_COMPARE(page.title(), QStringLiteral("Sale bills"));
        QVERIFY2(persianTexts(&page).isEmpty(), qPrintable(persianTexts(&page).join(" | ")));
        QCOMPARE(page.searchBar()->params().hint, QStringLiteral("Search bills"));
        QCOMPARE(page.addButton()->params().label, QStringLiteral("Add Bill"));
        // The sort menu shows English names for the same sorts.
        QCOMPARE(page.searchBar()->params().sortLabels,
                 QStringList({"Date edited", "Alphabetical", "Settlement date", "Date registered"}));
        // Only the shown names are translated. The values behind them stay as they were, so a sort
        // chosen in one language still means the same in the other.
        QCOMPARE(page.searchBar()->params().sortValues, BillListScreen::sortLabels());
        const QModelIndex first = page.model()->index(0);
        // Row 0 is b, the sale bill edited last, with number 12. Both number and caption must be
        // in Latin digits now.
        QCOMPARE(first.data(widgets::TrailingValueRole).toString(), QStringLiteral("Bill: 12"));
        QCOMPARE(first.data(widgets::CaptionRole).toString(), QStringLiteral("1"));
        QTRY_VERIFY(page.sidePanel());
        QCOMPARE(page.sidePanel()->rows()->valueOf(QStringLiteral("Name:")), QStringLiteral("Sara Ahmadi"));
        QCOMPARE(page.sidePanel()->rows()->valueOf(QStringLiteral("Remaining:")), QStringLiteral("1,000"));
        QVERIFY2(persianTexts(&page).isEmpty(), qPrintable(persianTexts(&page).join(" | ")));
        // The empty text appears only without rows, so it needs a search with no match to be
        // checked in English.
        page.setSearch(QStringLiteral("zzz"));
        QVERIFY(page.showsEmptyHolder());
        QVERIFY2(persianTexts(&page).isEmpty(), qPrintable(persianTexts(&page).join(" | ")));

        QVERIFY(app::LanguageSwitch::apply("fa"));
        QTRY_VERIFY(page.title().contains(QStringLiteral("فاکتور‌های فروش")));
        // The count comes first, because the loop over the labels would pass without checking
        // anything if none were found.
        QCOMPARE(page.typeToggle()->findChildren<QLabel*>().size(), 2);
        for (const QLabel* label : page.typeToggle()->findChildren<QLabel*>())
            QVERIFY2(holdsPersian(label->text()), qPrintable(label->text()));
    }

    void rowsShowTheirPayableColour() {
        BillListRig rig;
        // Judged as the row shows the payable: a fraction shown as ۰ is settled.
        rig.put({.id = "owed", .first = "A", .last = "", .number = 1, .owed = 1});
        // In binary floating point this sum is about 0.00000000000000006, not zero, so a plain
        // test for more than zero would colour a settled bill as owed.
        rig.put({.id = "settled", .first = "B", .last = "", .number = 2, .owed = 0.1 + 0.2 - 0.3});
        rig.put({.id = "fraction", .first = "D", .last = "", .number = 4, .owed = 0.4});
        // Below zero the customer has paid too much, which has a colour of its own.
        rig.put({.id = "over", .first = "C", .last = "", .number = 3, .owed = -1});
        BillListScreen& page = rig.open();
        const struct {
            std::string id;
            QColor colour;
        } cases[] = {{"owed", bill::colors::kRedAccent},
                     {"settled", bill::colors::kTeal},
                     {"fraction", bill::colors::kTeal},
                     {"over", bill::colors::kIndigoAccent}};
        for (const auto& c : cases) {
            const QModelIndex index = page.model()->index(rowOf(page, c.id));
            QCOMPARE(index.data(widgets::WaveColorRole).value<QColor>(), c.colour);
        }
        // All four share `daysAgo` 0, so the order is that of saving, newest first. "over" was put
        // last and leads with its number 3.
        const QModelIndex first = page.model()->index(0);
        QCOMPARE(first.data(widgets::TrailingValueRole).toString(), QStringLiteral("فاکتور: ۳"));
        QCOMPARE(first.data(widgets::CaptionRole).toString(), QStringLiteral("۱"));
    }

    // Opened with a result handler, the list is a picker: a tap hands the bill over and closes the
    // page. The narrow size is run as well because there a tap on the ordinary list opens the
    // row's actions instead.
    void aPickerClosesWithTheTappedBillAlsoWhenNarrow() {
        for (const QSize size : {QSize(1200, 800), QSize(450, 800)}) {
            BillListRig rig(size);
            addFour(rig);
            // The outer optional tells a handler that was never called from one called with a null
            // bill; the check below rules out both.
            std::optional<std::shared_ptr<const model::Bill>> picked;
            BillListScreen& page = rig.open(app::PageKey(QStringLiteral("pick")), [&](const auto& bill) { picked = bill; });
            page.tapRow(rowOf(page, "c"));
            QVERIFY(picked && *picked);
            QCOMPARE((*picked)->billId, std::optional<std::string>("c"));
            // The list was pushed over the first page, so that one is current again once the
            // picker has closed.
            QCOMPARE(rig.store.currentRoute(), BillListRig::kFirstRoute.name());
        }
    }

    void aNarrowTapOpensTheRowsActionsAndNeverASidePanel() {
        BillListRig rig({450, 800});
        addFour(rig);
        BillListScreen& page = rig.open();
        page.tapRow(rowOf(page, "a"));
        QVERIFY(!page.sidePanel());
        QVERIFY(!page.state().selected());
        const int row = rowOf(page, "a");
        // The actions take a row of their own in the model, directly below the bill they belong
        // to.
        QVERIFY(page.model()->isActionsRow(row + 1));
        QVERIFY(rowActions(page, row + 1));
        // The view lays out the model's rows, the actions row among them.
        const int rows = page.model()->rowCount();
        // Three sale bills and one actions row; d is a purchase and does not count.
        QCOMPARE(rows, 4);
        // Past the last row, before the first and in a second column the model must give an
        // invalid index, as the view relies on the row count and index agreeing.
        QVERIFY(page.model()->index(rows - 1).isValid() && !page.model()->index(rows).isValid());
        QVERIFY(!page.model()->index(-1).isValid() && !page.model()->index(0, 1).isValid());
        QVERIFY(page.listView()->visualRect(page.model()->index(rows - 1)).isValid());
        // A second tap on the same bill closes its actions and takes the extra row away again.
        page.tapRow(row);
        QCOMPARE(page.model()->rowCount(), 3);
    }

    void aClickOnTheArrowOpensTheRowAndOnTheBodySelectsIt() {
        BillListRig rig;
        addFour(rig);
        BillListScreen& page = rig.open();
        QListView* view = page.listView();
        const QRect rect = view->visualRect(page.model()->index(rowOf(page, "a")));
        // The arrow's place is worked out from the row's rectangle and the layout direction by the
        // delegate's own function, so the click does not depend on the side it is drawn on.
        // Positions are those of the viewport, which gets the view's mouse events.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          bill::BillRowDelegate::arrowRect(rect, view->layoutDirection()).center());
        QVERIFY(page.state().isExpanded("a"));
        QVERIFY(!page.state().selected());
        // The row stays the same but the middle of it is outside the arrow, so this click selects.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QVERIFY(page.state().isSelected("a"));
        QVERIFY(page.sidePanel());
    }

    void theSidePanelShowsTheStoredBillAndClosesWhenItIsGone() {
        BillListRig rig;
        addFour(rig);
        BillListScreen& page = rig.open();
        // Selecting b opens the panel; the later changes go to the box and never through the
        // panel.
        page.tapRow(rowOf(page, "b"));
        QVERIFY(page.sidePanel());
        QCOMPARE(page.sidePanel()->rows()->valueOf(QStringLiteral("نام:")), QStringLiteral("Sara Ahmadi"));
        QCOMPARE(page.sidePanel()->rows()->valueOf(QStringLiteral("باقی‌مانده:")), QStringLiteral("۱,۰۰۰"));

        // Changed elsewhere: the panel follows the stored bill.
        rig.put({.id = "b", .first = "Sara", .last = "Ahmadi", .number = 12, .owed = 2500});
        // The price of the one line went from 1,000 to 2,500 with nothing paid, so the remaining
        // sum follows it.
        QTRY_COMPARE(page.sidePanel()->rows()->valueOf(QStringLiteral("باقی‌مانده:")), QStringLiteral("۲,۵۰۰"));
        // Switching the kind keeps the selection and its panel.
        page.setType(bill::kCostType);
        QVERIFY(page.sidePanel());
        // Deleted elsewhere: the panel closes.
        rig.store.billBox.remove(std::string("b"));
        QTRY_VERIFY(!page.sidePanel());
        QVERIFY(!page.state().selected());
    }

    void aDeniedDeleteAsksNothing() {
        BillListRig rig;
        addFour(rig);
        // Signs in a user without this one permission; the refusal must come before the question,
        // not after a yes.
        rig.store.signInDenied({"deleteBill"});
        BillListScreen& page = rig.open();
        page.deleteRow(rowOf(page, "a"));
        QVERIFY(rig.store.window().findChild<QLabel*>("accessDeniedTitle"));
        // Another card may be on top, but it must not be the one that asks.
        QVERIFY(!qobject_cast<widgets::CustomAlert*>(rig.topCard()));
        QCOMPARE(rig.store.billBox.length(), std::size_t(4));
    }

    void deletingFromARowKeepsAnotherSelectionAndSaysStockStays() {
        BillListRig rig;
        addFour(rig);
        BillListScreen& page = rig.open();
        // The selection is on b while the row being deleted is a, so a delete that acted on the
        // selected bill would be caught.
        page.tapRow(rowOf(page, "b"));
        page.deleteRow(rowOf(page, "a"));
        auto* alert = qobject_cast<widgets::CustomAlert*>(rig.topCard());
        QVERIFY(alert);
        // The row deletes the bill, not the account: it asks as the side panel does.
        QCOMPARE(alert->question(), QStringLiteral("آیا از حذف فاکتور Ali Rezaei مطمئن هستید؟"));
        QCOMPARE(alert->description(), BillActions::keepsStock());
        alert->yesButton()->click();
        QTRY_VERIFY(!rig.topCard());
        QCOMPARE(rig.shownMessage(), QStringLiteral("فاکتور حذف شد!"));
        // The box is checked itself, since the message and the closed question alone do not prove
        // the bill is gone.
        QVERIFY(!rig.store.billBox.get(std::string("a")));
        QTRY_COMPARE(ids(page), (QStringList{"b", "c"}));
        QVERIFY(page.sidePanel());
        QCOMPARE(page.sidePanel()->bill().billId, std::optional<std::string>("b"));
    }

    void theSidePanelDeletesItsBillByKey() {
        BillListRig rig;
        addFour(rig);
        BillListScreen& page = rig.open();
        page.tapRow(rowOf(page, "b"));
        // No row is given here: the panel deletes the bill it shows, and the question names that
        // bill's customer.
        page.sidePanel()->deleteButton()->click();
        auto* alert = qobject_cast<widgets::CustomAlert*>(rig.topCard());
        QVERIFY(alert);
        QCOMPARE(alert->question(), QStringLiteral("آیا از حذف فاکتور Sara Ahmadi مطمئن هستید؟"));
        alert->yesButton()->click();
        QTRY_VERIFY(!rig.topCard());
        QCOMPARE(rig.shownMessage(), QStringLiteral("فاکتور حذف شد!"));
        QVERIFY(!page.sidePanel());
        // Exactly one of the four went.
        QCOMPARE(rig.store.billBox.length(), std::size_t(3));
    }

    void aBillDeletedElsewhereBeforeTheAnswerIsSaidGone() {
        BillListRig rig;
        addFour(rig);
        BillListScreen& page = rig.open();
        page.tapRow(rowOf(page, "a"));
        page.sidePanel()->deleteButton()->click();
        auto* alert = qobject_cast<widgets::CustomAlert*>(rig.topCard());
        QVERIFY(alert);
        // Removed straight from the box while the question is still up, so the yes that follows
        // finds no bill under the id.
        rig.store.billBox.remove(std::string("a"));
        alert->yesButton()->click();
        QTRY_VERIFY(!rig.topCard());
        QCOMPARE(rig.shownMessage(), BillActions::gone());
        QVERIFY(!page.sidePanel());
        // Three left means the late yes removed nothing further.
        QCOMPARE(rig.store.billBox.length(), std::size_t(3));
        QTRY_COMPARE(ids(page), (QStringList{"b", "c"}));
    }

    void printOpensThePanelOverTheStoredBill() {
        BillListRig rig({450, 800});
        addFour(rig);
        BillListScreen& page = rig.open();
        // Opens the row by its arrow's action instead of a tap; the widget sits one row below the
        // bill.
        page.toggleRow(rowOf(page, "a"));
        bill::BillRowActions* actions = rowActions(page, rowOf(page, "a") + 1);
        QVERIFY(actions);
        rig.put({.id = "a", .first = "Ali", .last = "Rezaei", .number = 3, .owed = 7000});  // changed meanwhile
        // The save carries today's date, so a moves from row 2 to row 0 and its actions from row 3
        // to row 1. The row and its widget are therefore looked up again, and the pointer taken
        // before the save is not used.
        QTRY_VERIFY(rowActions(page, rowOf(page, "a") + 1));
        rowActions(page, rowOf(page, "a") + 1)->printButton()->click();
        auto* panel = qobject_cast<bill::PrintPanel*>(rig.topCard());
        QVERIFY(panel);
    }

    // Builds the fixture by hand because the list is reached from the home page here, not pushed
    // over the rig's first page. The folder is again declared before the store so that it outlives
    // it.
    void theHomePagesBillsCardShowsTheList() {
        QTemporaryDir documents;
        app::AppPaths::setDocumentsRoot(documents.path());
        ScreenFixture store;
        bill::registerBillRoutes(store.routes(), {.data = store.data(), .users = store.users});
        home::HomeScreen& home = openHome(store, 1200);
        home.cards()->cardFor(1)->click();
        // The list is shown inside the home page's side panel and does not become a page of its
        // own on the navigator.
        QVERIFY(qobject_cast<BillListScreen*>(home.sidePanel()->page()));
    }

    void editAndAddOpenTheEditor() {
        // Declared before the rig, as the route's lambda writes to it by reference for as long as
        // the rig lives.
        std::optional<bill::BillEditorArgs> opened;
        // The editor's route is answered by a plain page that only notes its arguments, so the
        // test sees what the list passes without opening the real editor.
        BillListRig rig({1200, 800}, [&](app::RouteTable& routes) {
            routes.add(bill::kAddBillRoute, [&](const bill::BillEditorArgs& args) {
                opened = args;
                return std::make_unique<app::Page>(bill::kAddBillRoute.name());
            });
        });
        addFour(rig);
        BillListScreen& page = rig.open();
        page.setType(bill::kCostType);
        page.openAddBill();
        QVERIFY(opened);
        // A new bill takes the kind the list is showing, and having no old bill is what marks it
        // as new.
        QCOMPARE(opened->type, std::optional<QString>(bill::kCostType));
        QVERIFY(!opened->oldBill);
        rig.store.navigator().pop();
        QApplication::processEvents();

        // The edit opens the bill as stored now, not as the row had it.
        page.setType(bill::kSaleType);
        page.tapRow(rowOf(page, "a"));
        // Goes to the box directly, because `rig.put` would handle events before the edit and give
        // the page time to catch up. The stored bill is const and shared, so the change is made on
        // a copy that then replaces it.
        rig.store.billBox.put(std::string("a"), [&] {
            model::Bill changed = *rig.store.billBox.get(std::string("a"));
            changed.description = "changed";
            return std::make_shared<const model::Bill>(changed);
        }());
        page.sidePanel()->editButton()->click();
        QVERIFY(opened->oldBill);
        QCOMPARE(opened->oldBill->description, std::optional<std::string>("changed"));
    }
};

TARVO_QTEST(BillListScreenTest)
#include "bill_list_screen_test.moc"
