/*
 * Checks how reminder lists are made from bills, book accounts, cheques, notes and wares, and how
 * ticking a reminder is written back to the boxes. The list tests build sources in memory and
 * compare either short texts made by describe() or, where the exact copy of a record matters, the
 * addresses from recordsOf(). The Ticking tests work on real boxes in a temporary folder: they put
 * records, read sources from them or through a source cache, and look at what the boxes hold
 * afterwards. Tests that follow box events must run the manual executor themselves before they
 * look at the effect of those events.
 */
#include "screens/note_screen/services/to_do_tools.h"

#include <gtest/gtest.h>

#include "screens/note_screen/services/to_do_source_cache.h"
#include "dorv/overloaded.h"
#include "reminder_records.h"
#include "services/box_names.h"
#include "support/case_names.h"
#include "support/test_store.h"

namespace {

using namespace reminders;
using note::ToDoItem;
using note::ToDoSources;
namespace ToDoTools = note::ToDoTools;

// "bill:b1", "cheque:c1@b1/l1" (its bill, then its book account), "note:n1", ...
std::string describe(const ToDoItem& item) {
    // Ids are dereferenced unchecked, so the records listed here need one. A cheque leaves the
    // side it does not come from empty: "cheque:c3@/l1" lies directly in an account,
    // "cheque:c1@b1/" in a bill.
    return std::visit(dorv::Overloaded{
                          [](const note::BillPtr& b) { return "bill:" + *b->billId; },
                          [](const note::LedgerPtr& l) { return "ledger:" + *l->ledgerId; },
                          [](const note::ChequeReminder& c) {
                              return "cheque:" + *c.cheque->paymentId + "@" + std::string(c.billId) + "/" + std::string(c.ledgerId);
                          },
                          [](const note::NotePtr& n) { return "note:" + *n->noteId; },
                          [](const note::StockReminder& s) { return "stock:" + *s.ware->wareID; },
                      },
                      item);
}

// Keeps the order of the list, so comparing two results checks the order of the reminders too.
std::vector<std::string> describe(const note::ToDoList& list) {
    std::vector<std::string> out;
    for (const auto& item : list) out.push_back(describe(item));
    return out;
}

struct DateCase {
    std::string name;
    std::optional<QDateTime> date;
    bool inDay;   // listed on the 20th
    bool inPast;  // listed before 20th 05:00 plus seven hours
    // Lets the test framework print a failing case by its name.
    friend void PrintTo(const DateCase& c, std::ostream* out) { *out << c.name; }
};

class ReminderDates : public testing::TestWithParam<DateCase> {};

// One record of each dated kind carries the case's date.
ToDoSources oneOfEach(const std::optional<QDateTime>& date) {
    // The cheque lies in the bill and shares its date, the account has no payments, and there are
    // no wares, so a date gives at most four reminders and no low stock mixes in.
    ToDoSources sources;
    sources.bills = {share(bill("b1", date, {aCheque("c1", date)}))};
    sources.ledgers = {share(ledger("l1", date))};
    sources.notes = {share(aNote("n1", date))};
    return sources;
}

TEST_P(ReminderDates, DayAndPastListsFollowTheDate) {
    const DateCase& c = GetParam();
    const ToDoSources sources = oneOfEach(c.date);
    const std::vector<std::string> all{"bill:b1", "ledger:l1", "cheque:c1@b1/", "note:n1"};
    // A case expects all four kinds or none, so it fails as soon as one kind treats the date
    // differently from the others.
    const auto expect = [&all](bool listed) { return listed ? all : std::vector<std::string>{}; };

    // Asked at 15:00, the list must still hold a reminder of 10:00 and one of 23:59: the calendar
    // day counts, not the hour.
    EXPECT_EQ(describe(ToDoTools::getCurrentDayToDoList(at(20, 15), sources)), expect(c.inDay));
    // The bound is made from 05:00, yet the cases expect it to split at midnight: 23:59:59.999 on
    // the 19th is past, 00:00 on the 20th is not.
    const QDateTime bound = ToDoTools::pastBound(at(20, 5));
    EXPECT_EQ(describe(ToDoTools::getPastDaysToDoList(bound, sources)), expect(c.inPast));
}

// The cases stand on both sides of the day's edges. Adding 59999 ms to 23:59 gives 23:59:59.999,
// the last moment still inside the day.
INSTANTIATE_TEST_SUITE_P(
    Reminders, ReminderDates,
    // A reminder of the day is listed under it alone; the past ends where the day begins.
    testing::Values(DateCase{"same day in the morning", at(20, 10), true, false},
                    DateCase{"first millisecond of the day", at(20, 0), true, false},
                    DateCase{"last millisecond of the day", at(20, 23, 59).addMSecs(59999), true, false},
                    DateCase{"last millisecond of the day before", at(20, 0).addMSecs(-1), false, true},
                    DateCase{"the day before", at(19, 23, 59), false, true},
                    DateCase{"the next day", at(21, 0), false, false},
                    DateCase{"no date", std::nullopt, false, false}),
    case_names::ByName{});

TEST(ReminderOrder, DayListGoesByKindThenLowStockOnEveryDay) {
    ToDoSources sources;
    const QDateTime day = at(20, 10);
    // Only w1 is low, with 1 against a warning of 5; w2 has 9 and must not be listed.
    sources.wares = {share(ware("w1", 1, 5)), share(ware("w2", 9, 5))};
    // The note n2 falls on the next day and has to stay out.
    sources.notes = {share(aNote("n1", day)), share(aNote("n2", at(21, 10)))};
    // The account keeps a copy of b2, whose cheque the bill box holds too, and
    // of b3, which the bill box no longer holds.
    sources.ledgers = {share(ledger("l1", day, {aCheque("c3", day), cash("x")},
                                    {bill("b2", std::nullopt, {aCheque("c4", day)}), bill("b3", std::nullopt, {aCheque("c5", day)})}))};
    // The bill b1 is listed but its cheque c2, dated the 22nd, is not; b2 has no due date, so only
    // its cheque shows. Cheques of the bill box come first, then the account's own, then those of
    // bills only the account holds, which name both: "cheque:c5@b3/l1". The cash payment x is
    // dated that day and still left out.
    sources.bills = {share(bill("b1", day, {aCheque("c1", day), aCheque("c2", at(22, 1))})), share(bill("b2", std::nullopt, {aCheque("c4", day)}))};

    // A cheque kept by a bill and by an account's copy of it is one reminder, the bill's.
    EXPECT_EQ(describe(ToDoTools::getCurrentDayToDoList(day, sources)),
              (std::vector<std::string>{"bill:b1", "ledger:l1", "cheque:c1@b1/", "cheque:c4@b2/", "cheque:c3@/l1",
                                        "cheque:c5@b3/l1", "note:n1", "stock:w1"}));
    // A day with nothing dated still lists the low stock.
    EXPECT_EQ(describe(ToDoTools::getCurrentDayToDoList(at(25, 10), sources)), (std::vector<std::string>{"stock:w1"}));
}

TEST(ReminderOrder, PastListTakesTheChequesOfBookAccountsFirstAndNoWares) {
    ToDoSources sources;
    const QDateTime past = at(10, 10);
    // This ware is low, 1 against 5, so its absence below shows that the past list takes no stock
    // at all.
    sources.wares = {share(ware("w1", 1, 5))};
    sources.notes = {share(aNote("n1", past))};
    sources.ledgers = {share(ledger("l1", past, {aCheque("c3", past)}, {bill("b2", std::nullopt, {aCheque("c4", past)})}))};
    sources.bills = {share(bill("b1", past, {aCheque("c1", past)})), share(bill("b2", std::nullopt, {aCheque("c4", past)}))};

    // The cheque c4 lies in b2 and in the account's copy of it, and is listed once, as the bill's.
    // That puts it after c3, which belongs to the account itself.
    EXPECT_EQ(describe(ToDoTools::getPastDaysToDoList(at(20, 10), sources)),
              (std::vector<std::string>{"bill:b1", "ledger:l1", "cheque:c3@/l1", "cheque:c1@b1/", "cheque:c4@b2/",
                                        "note:n1"}));
}

// The record each reminder stands for, told apart by address, so that a
// reminder left pointing at an older copy of a record shows.
std::vector<const void*> recordsOf(const note::ToDoList& list) {
    // A cheque is a plain pointer to a payment inside its bill or account, while the other kinds
    // hold shared pointers. The last lambda takes each kind that has no lambda of its own.
    std::vector<const void*> out;
    for (const auto& item : list)
        out.push_back(std::visit(dorv::Overloaded{[](const note::ChequeReminder& c) -> const void* { return c.cheque; },
                                                  [](const note::StockReminder& s) -> const void* { return s.ware.get(); },
                                                  [](const auto& record) -> const void* { return record.get(); }},
                                 item));
    return out;
}

// Lists refilled time after time over records the saves change hold what
// lists made afresh hold, the same copies of the same records in the same order.
TEST(ReminderOrder, RefilledListsHoldWhatNewListsHold) {
    // The fixed seed gives the same changes on each run with the same library, so a failing step
    // can be repeated.
    std::mt19937 random(11);
    const QDateTime day = at(20, 10);
    // Puts each record either on the 20th or between the 5th and the 14th, so that it belongs to
    // the day or to the past: 6 gives the 20th, 7 gives the 12th.
    const auto dated = [](int n) { return n % 3 == 0 ? std::optional(at(20, 9)) : std::optional(at(5 + n % 10, 9)); };
    ToDoSources sources;
    std::vector<note::BillPtr> bills;
    std::vector<note::LedgerPtr> ledgers;
    std::vector<note::NotePtr> notes;
    int next = 0;
    // Lives through all the steps, so each refill starts from lists that still hold the reminders
    // of the step before.
    note::ToDoLists kept;
    // One kind changes per step, 75 times each, while the other three stay as they were.
    for (int step = 0; step < 300; ++step) {
        switch (step % 4) {
            case 0:
                changeOne(bills, random, next, [&](int n) {
                    // The cheque takes the date of the next number, so a bill and its cheque can
                    // fall into different lists: number 2 gives a bill of the 7th with a cheque of
                    // the 20th.
                    return bill("b" + std::to_string(n), dated(n), {aCheque("c" + std::to_string(n), dated(n + 1))});
                });
                sources.bills = bills;
                break;
            case 1:
                changeOne(ledgers, random, next, [&](int n) {
                    return ledger("l" + std::to_string(n), dated(n), {aCheque("o" + std::to_string(n), dated(n))});
                });
                sources.ledgers = ledgers;
                break;
            case 2:
                changeOne(notes, random, next, [&](int n) { return aNote("n" + std::to_string(n), dated(n)); });
                sources.notes = notes;
                break;
            default:
                // Quantities run from 0 to 3 against a warning of 2, so numbers 4 and 5 give low
                // wares and 6 and 7 do not.
                changeOne(sources.wares, random, next, [](int n) { return ware("w" + std::to_string(n), n % 4, 2); });
        }
        // Both ways get the same day, bound and sources; they differ only in starting from empty
        // lists or from used ones.
        const note::ToDoLists fresh = ToDoTools::getToDoLists(day, ToDoTools::pastBound(day), sources);
        ToDoTools::fillToDoLists(day, ToDoTools::pastBound(day), sources, kept);
        ASSERT_EQ(recordsOf(kept.day), recordsOf(fresh.day)) << "step " << step;
        ASSERT_EQ(recordsOf(kept.past), recordsOf(fresh.past)) << "step " << step;
    }
}

struct StockCase {
    std::string name;
    std::optional<double> quantity;
    std::optional<double> warning;
    bool low;
    friend void PrintTo(const StockCase& c, std::ostream* out) { *out << c.name; }
};

class LowStock : public testing::TestWithParam<StockCase> {};

TEST_P(LowStock, BelowTheWarningQuantity) {
    const StockCase& c = GetParam();
    // The optionals go into the ware as they are, so the cases also cover a missing quantity and a
    // missing warning.
    EXPECT_EQ(ToDoTools::isLowStock(ware("w", c.quantity, c.warning)), c.low);
}

// The comparison is strict and a missing number on either side counts as 0: 5 against 5 is not
// low, -1 against no warning is low, and no quantity against 1 is low.
INSTANTIATE_TEST_SUITE_P(Reminders, LowStock,
                         testing::Values(StockCase{"below", 1, 5, true}, StockCase{"equal is not low", 5, 5, false},
                                         StockCase{"above", 6, 5, false},
                                         StockCase{"no warning counts as zero", 0, std::nullopt, false},
                                         StockCase{"negative without warning", -1, std::nullopt, true},
                                         StockCase{"fraction below", 4.5, 5, true},
                                         StockCase{"no stock counts as zero", std::nullopt, 1, true}),
                         case_names::ByName{});

TEST(ReminderTiles, TextsKeepTheirBlanksAndAMissingDateShowsZeros) {
    model::Payment withoutDelivery = aCheque("c1", at(20, 10), 1250000);
    withoutDelivery.deliveryDate.reset();
    // The reminder only points at the payment, so the local payment must live until the tile is
    // made.
    const auto chequeTile = ToDoTools::tileData(note::ChequeReminder{&withoutDelivery, "b1", "", 0});
    EXPECT_EQ(chequeTile.kind, note::ToDoKind::cheque);
    // The blanks at both ends belong to the expected text, and the amount is grouped by thousands
    // in Persian digits.
    EXPECT_EQ(chequeTile.title, QStringLiteral(" زمان برداشت چک حسن به مبلغ ۱,۲۵۰,۰۰۰ "));
    EXPECT_EQ(chequeTile.subtitle, QStringLiteral(" تاریخ تحویل: ۰۰۰۰/۰۰/۰۰"));

    model::Bill done = bill("b1", at(20, 10));
    done.isDone = true;
    const auto billTile = ToDoTools::tileData(share(done));
    // The bill has no payments, so its amount shows as 0.
    EXPECT_EQ(billTile.title, QStringLiteral(" زمان تسویه فاکتور علی رضایی به مبلغ ۰ "));
    // The record date, 1 March 2024, is 11 Esfand 1402 in the Solar Hijri calendar.
    EXPECT_EQ(billTile.subtitle, QStringLiteral(" تاریخ فاکتور: ۱۴۰۲/۱۲/۱۱"));
    EXPECT_TRUE(billTile.checked);

    const auto stockTile = ToDoTools::tileData(note::StockReminder{share(ware("چای", 2.5, 5))});
    EXPECT_EQ(stockTile.title, QStringLiteral("کمبود موجودی کالا چای"));
    EXPECT_EQ(stockTile.subtitle, QStringLiteral("تعداد کالا حاضر ۲.۵"));
    // Low stock follows from the quantities and is not something to tick off, so its tile has no
    // check box.
    EXPECT_FALSE(stockTile.showCheckBox);
}

// The boxes a tick writes into, in a folder of their own.
class Ticking : public testing::Test {
protected:
    // Members are built in the order written and destroyed in reverse, so the folder exists before
    // the boxes are opened through it and outlasts them.
    test_store::TempBoxes folder;
    dorv::Box<model::Bill> billBox = folder.open<model::Bill>(services::box_names::kBills);
    dorv::Box<model::Ledger> ledgerBox = folder.open<model::Ledger>(services::box_names::kLedgers);
    dorv::Box<model::NoteDorv> noteBox = folder.open<model::NoteDorv>(services::box_names::kNotes);
    dorv::Box<model::Ware> wareBox = folder.open<model::Ware>(services::box_names::kWares);
    // Reads the same boxes the typed members above write to, so a put there is seen here.
    services::Boxes boxes{dorv::Dorv()};

    // Reads the boxes anew on each call; a test that has written something must call it again to
    // see the change.
    ToDoSources sources() const { return ToDoSources::read(boxes); }
    // A missing mark counts as not done, so false does not tell a stored false from a mark never
    // set. The payments must be present, and an index past the end throws.
    static bool doneAt(const std::optional<std::vector<model::Payment>>& payments, std::size_t index) {
        return payments->at(index).isDone.value_or(false);
    }
};

TEST_F(Ticking, TheSourceCacheReadsAWrittenBoxAtOnceAndKeepsTheOthers) {
    billBox.put("b1", share(bill("b1", at(20, 10), {})));
    note::ToDoSourceCache cache(boxes);
    // This copy of the pointer keeps the first bill alive, so its address cannot be reused and the
    // comparisons below are reliable.
    const auto firstRead = cache.sources().bills.at(0);

    // Written in this very turn, before any event of the box arrives.
    noteBox.put("n1", share(aNote("n1", at(20, 11))));
    // No events are run before this, so the cache has to notice the write by itself.
    ASSERT_EQ(cache.sources().notes.size(), 1u);
    EXPECT_EQ(cache.sources().bills.at(0), firstRead) << "the bill box was not read again";
    EXPECT_EQ(describe(ToDoTools::getCurrentDayToDoList(at(20, 9), cache.sources())),
              (std::vector<std::string>{"bill:b1", "note:n1"}));

    // The same key now holds another object, so the cache must give a different pointer.
    billBox.put("b1", share(bill("b1", at(21, 10), {})));
    EXPECT_NE(cache.sources().bills.at(0), firstRead);
    billBox.remove("b1");
    EXPECT_TRUE(cache.sources().bills.empty());
}

// A restore's worth of bills replaces those the cache holds: once the events
// come, the replaced bills and their prepared cheques are held no more, even
// before anything reads the cache again.
TEST_F(Ticking, TheSourceCacheLetsGoOfTheRecordsABurstReplaced) {
    // Box events wait in this executor until runAll() is called, which lets a test choose when the
    // cache hears of a write. The cast to a reference throws if another kind of executor is in
    // use.
    auto& events = dynamic_cast<dorv::ManualExecutor&>(dorv::Dorv().executor());
    for (int i = 0; i < 100; ++i) {
        const std::string key = "b" + std::to_string(i);
        billBox.put(key, share(bill(key, at(20, 10), {aCheque("c" + std::to_string(i), at(21, 9))})));
    }
    note::ToDoSourceCache cache(boxes);
    ASSERT_EQ(cache.sources().bills.size(), 100u);
    // Asking for the cheques too makes sure they are prepared before the burst, so that they could
    // hold on to the old bills.
    ASSERT_EQ(cache.sources().cheques->filter({}, {}).size(), 100u);
    std::vector<std::shared_ptr<const model::Bill>> replaced;
    // Takes the very objects the box holds now, one more owner for each.
    for (int i = 0; i < 100; ++i) replaced.push_back(billBox.get("b" + std::to_string(i)));

    std::vector<std::pair<dorv::Key, dorv::Value>> burst;
    for (int i = 0; i < 100; ++i) {
        const std::string key = "b" + std::to_string(i);
        // Same keys and cheque ids as before, but new objects, due an hour later.
        burst.emplace_back(key, dorv::Value(share(bill(key, at(20, 11), {aCheque("c" + std::to_string(i), at(21, 9))}))));
    }
    billBox.impl().putAll(burst);
    events.runAll();
    // A count of 1 means this list is the last owner: box, events and cache have let go. It must
    // be checked before sources() is called below, since that call could refresh the cache and
    // hide a bill held too long.
    for (const auto& bill : replaced) EXPECT_EQ(bill.use_count(), 1) << "held by the cache after the burst";
    EXPECT_EQ(cache.sources().bills.size(), 100u);
    EXPECT_EQ(cache.sources().cheques->filter({}, {}).size(), 100u);
}

// Followed change by change through the boxes' events, the cache holds the
// records a whole read of the boxes gives, in the same order, without reading
// any box whole again but after a burst of more changes than are worth
// applying one by one.
TEST_F(Ticking, TheSourceCacheFollowsEachChangeAsAWholeReadWouldSeeIt) {
    auto& events = dynamic_cast<dorv::ManualExecutor&>(dorv::Dorv().executor());
    note::ToDoSourceCache cache(boxes);
    // This first read takes each of the four boxes whole; the count at the end starts from it.
    cache.sources();
    std::mt19937 random(5);
    std::size_t bursts = 0;
    for (int step = 0; step < 200; ++step) {
        // Only 31 ids are used over 200 steps, so puts often replace a held record, and removals
        // can also name one that is not there.
        const std::string id = std::to_string(std::uniform_int_distribution<int>(0, 30)(random));
        const int n = step % 3;
        // True at steps 25, 75, 125 and 175, so there are four bursts.
        if (step % 50 == 25) {
            // A restore's worth of bills in one write, some due, some replacing those held.
            std::vector<std::pair<dorv::Key, dorv::Value>> burst;
            for (int i = 0; i < 100; ++i) {
                const std::string key = "b" + std::to_string(i);
                // Odd numbers are due on the 20th and even ones have no date, so a burst can also
                // turn a held bill that was due into one that reminds of nothing.
                burst.emplace_back(key, dorv::Value(share(bill(key, i % 2 ? std::optional(at(20, n + 1)) : std::nullopt))));
            }
            billBox.impl().putAll(burst);
            ++bursts;
        }
        // Runs after a burst as well, so such a step has a single change following the hundred.
        // With n at 0 a bill has no date and a ware is low, 0 against 1; with n at 1 or 2 the bill
        // is due and the ware is not low.
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
            case 0: billBox.put("b" + id, share(bill("b" + id, n ? std::optional(at(20, n)) : std::nullopt))); break;
            case 1: billBox.remove("b" + id); break;
            case 2: wareBox.put("w" + id, share(ware("w" + id, n, 1))); break;
            default: noteBox.put("n" + id, share(aNote("n" + id, at(20, n))));
        }
        // Delivers the waiting events first, so that the cache is compared after following them.
        events.runAll();
        const ToDoSources whole = sources();
        const ToDoSources& followed = cache.sources();
        // The cache keeps only records that may remind, so the whole read is filtered by the same
        // rule. Comparing addresses in order also requires the cache to hold the very objects the
        // box gives.
        const auto holdsOnlyThoseThatMayRemind = [](const auto& all, const auto& kept) {
            std::vector<const void*> expected, got;
            for (const auto& record : all)
                if (note::ToDoSourceCache::mayRemind(*record)) expected.push_back(record.get());
            for (const auto& record : kept) got.push_back(record.get());
            return expected == got;
        };
        // Bills, wares and notes are compared one by one; no account is written in this test.
        ASSERT_TRUE(holdsOnlyThoseThatMayRemind(whole.bills, followed.bills)) << "step " << step;
        ASSERT_TRUE(holdsOnlyThoseThatMayRemind(whole.wares, followed.wares)) << "step " << step;
        ASSERT_TRUE(holdsOnlyThoseThatMayRemind(whole.notes, followed.notes)) << "step " << step;
        // The dates kept beside the records list what the records' own dates list.
        const QDateTime day = at(20, 9);
        // The bound of 02:00 lies among the hours the records carry, so an error in a kept date
        // can show in the past list as well as in the day list.
        const note::ToDoLists fresh = ToDoTools::getToDoLists(day, at(20, 2), whole);
        const note::ToDoLists kept = ToDoTools::getToDoLists(day, at(20, 2), followed);
        ASSERT_EQ(recordsOf(kept.day), recordsOf(fresh.day)) << "step " << step;
        ASSERT_EQ(recordsOf(kept.past), recordsOf(fresh.past)) << "step " << step;
    }
    // With the four bursts this is 8. A larger number would mean that single changes made the
    // cache read a box whole again.
    EXPECT_EQ(cache.wholeReads(), 4u + bursts) << "each box was read whole once, at the start, and bills after each burst";
}

TEST_F(Ticking, AChequeIsTickedInTheBillAndInEveryBookAccountCopyOfIt) {
    const QDateTime day = at(20, 10);
    // The bill has no due date, so its first cheque opens the day list. The second one shows that
    // a tick touches only the cheque meant.
    const model::Bill held = bill("b1", std::nullopt, {aCheque("c1", day), aCheque("c2", day)});
    billBox.put("b1", share(held));
    ledgerBox.put("l1", share(ledger("l1", std::nullopt, {aCheque("c1", day)}, {held})));
    // A cheque with the same id in a copy of another bill, b9, which the tick must pass by.
    ledgerBox.put("l2", share(ledger("l2", std::nullopt, {}, {bill("b9", std::nullopt, {aCheque("c1", day)})})));

    const auto list = ToDoTools::getCurrentDayToDoList(day, sources());
    ASSERT_EQ(describe(list.front()), "cheque:c1@b1/");
    ToDoTools::setDone(boxes, list.front(), true);

    EXPECT_TRUE(doneAt(billBox.get("b1")->payments, 0));
    EXPECT_FALSE(doneAt(billBox.get("b1")->payments, 1));
    // Fetched after the tick, because a tick stores a new record and a pointer taken earlier would
    // still show the old one.
    const auto l1 = ledgerBox.get("l1");
    EXPECT_TRUE(doneAt(l1->bills->at(0).payments, 0));
    EXPECT_FALSE(doneAt(l1->payments, 0)) << "the account's own cheque of the same id is another cheque";
    EXPECT_FALSE(doneAt(ledgerBox.get("l2")->bills->at(0).payments, 0)) << "a copy of another bill";

    // Unticking stores false again, in every place.
    ToDoTools::setDone(boxes, ToDoTools::getCurrentDayToDoList(day, sources()).front(), false);
    // The list was read afresh for this, and c1 has to be its first entry still: if a ticked
    // cheque left the list, c2 would have been unticked and c1 would stay true.
    EXPECT_FALSE(doneAt(billBox.get("b1")->payments, 0));
    EXPECT_FALSE(doneAt(ledgerBox.get("l1")->bills->at(0).payments, 0));
}

TEST_F(Ticking, OlderChequesOfOneIdAreToldApartByTheirPlace) {
    const QDateTime day = at(20, 10);
    // Three payments share the id "0", so the id alone cannot tell which one is meant; the cash
    // payment between the cheques makes list places and payment places differ.
    ledgerBox.put("l1", share(ledger("l1", std::nullopt, {aCheque("0", day), cash("0"), aCheque("0", day)})));
    const auto list = ToDoTools::getCurrentDayToDoList(day, sources());
    ASSERT_EQ(list.size(), 2u);
    // The second reminder stands for the payment at place 2, since the cash at place 1 is not
    // listed but still counts.
    ToDoTools::setDone(boxes, list[1], true);
    const auto stored = ledgerBox.get("l1");
    EXPECT_FALSE(doneAt(stored->payments, 0));
    EXPECT_TRUE(doneAt(stored->payments, 2));
}

TEST_F(Ticking, BillsAccountsAndNotesAreStoredUnderTheirIds) {
    const QDateTime day = at(20, 10);
    billBox.put("b1", share(bill("b1", day)));
    ledgerBox.put("l1", share(ledger("l1", day)));
    noteBox.put("n1", share(aNote("n1", day)));
    // One call serves the three kinds; the kind of the item decides which box is written.
    for (const auto& item : ToDoTools::getCurrentDayToDoList(day, sources())) ToDoTools::setDone(boxes, item, true);
    EXPECT_TRUE(*billBox.get("b1")->isDone);
    EXPECT_TRUE(*ledgerBox.get("l1")->isDone);
    EXPECT_TRUE(*noteBox.get("n1")->isDone);
}

TEST_F(Ticking, ARecordGoneMeanwhileIsReportedAndNothingIsWritten) {
    // Never put into the box, which is how a record deleted after the list was made looks to the
    // tick.
    const auto gone = share(aNote("n1", at(20, 10)));
    EXPECT_THROW(ToDoTools::setDone(boxes, gone, true), std::runtime_error);
    // The tick must not bring the missing note back by storing it.
    EXPECT_EQ(noteBox.length(), 0u);
    const model::Payment unheld = aCheque("c1", at(20, 10));
    // No bill b1 is stored, so the cheque has no place to be written to and the tick throws as
    // well.
    EXPECT_THROW(ToDoTools::setDone(boxes, note::ChequeReminder{&unheld, "b1", "", 0}, true),
                 std::runtime_error);
}

}  // namespace
