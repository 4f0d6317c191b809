/*
 * Checks the logic behind the bill list without any widget: how a payable is judged, how
 * PreparedBills filters, sorts and searches, and how BillListState tracks the selected and opened
 * rows. Bills are built as shared const objects, passed in through lists::scanOf, and the answers
 * of matching are compared as ids in order. PreparedBills is followed through three ways of
 * changing: a new one built from an old one, one bill at a time through apply, and folded texts
 * handed in by takeFolded. In each of them, earlier work must not leave stale names, kinds or
 * places in later answers.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "bill_fixtures.h"
#include "common/balance.h"
#include "common/number_format.h"
#include "services/lists/record_scan.h"
#include "screens/bill_screen/services/bill_list_state.h"
#include "screens/bill_screen/services/bill_search.h"
#include "screens/bill_screen/services/prepared_bills.h"

using namespace bill_fixtures;
using common::Balance;

namespace {

// Keeps the order of the list, so comparing the result checks sorting as well as membership. The
// id is dereferenced unchecked, so a bill passed here must have one.
std::vector<std::string> billIds(const std::vector<bill::BillSearch::BillPtr>& bills) {
    std::vector<std::string> out;
    for (const auto& b : bills) out.push_back(*b->billId);
    return out;
}

std::vector<std::string> billIds(const bill::BillSearch::Bills& bills) { return billIds(bills.bills()); }

}  // namespace

// The border lies between 0.99, still settled, and 0.996, already owed, so this is not rounding to
// the nearest whole: that would make 0.99 a 1. Float noise such as 0.1 + 0.2 - 0.3 must not colour
// a bill as owed.
TEST(BillBalance, JudgesThePayableAsItIsShown) {
    const struct {
        double payable;
        Balance balance;
    } cases[] = {{0, Balance::settled},         {1e-9, Balance::settled},       {-1e-9, Balance::settled},
                 {0.1 + 0.2 - 0.3, Balance::settled}, {0.4, Balance::settled}, {0.99, Balance::settled},
                 {-0.4, Balance::settled},      {0.996, Balance::owed},        {1, Balance::owed},
                 {-1, Balance::overpaid},       {1e9, Balance::owed},          {-250'000, Balance::overpaid}};
    for (const auto& c : cases) {
        EXPECT_EQ(common::balanceOf(c.payable), c.balance) << c.payable;
        // The colour agrees with the figure: settled exactly when every shown digit is ۰.
        const bool shownZero = common::addSeparator(c.payable).remove(u'-') == QStringLiteral("۰");
        // The minus is stripped before the comparison, so a small negative amount counts as shown
        // zero whether or not it carries a sign. Equality checks both directions: a settled bill
        // shows zero, and a bill showing zero is settled.
        EXPECT_EQ(shownZero, c.balance == Balance::settled) << c.payable;
    }
}

TEST(PreparedBills, PreparedAgainReadOnlyTheBillsThatChanged) {
    // The customer is replaced by a blank User with just a name, so nothing else billOf may put
    // into that party can answer a search.
    const auto party = [](const std::string& id, const std::string& name, const std::string& type) {
        auto b = billOf(type, {}, id);
        b.customer = model::User();
        b.customer->name = name;
        return std::make_shared<const model::Bill>(std::move(b));
    };
    std::vector<bill::BillSearch::BillPtr> stored{party("a", "Ali", "sale"), party("b", "Reza", "sale"),
                                                  party("c", "Sara", "cost")};
    bill::PreparedBills prepared(lists::scanOf(stored));
    // Searched once, so that the bills kept take their folded texts along.
    EXPECT_EQ(billIds(prepared.matching("a", "", bill::kSaleType)), (std::vector<std::string>{"a", "b"}));
    // One bill saved anew (another name, now a purchase), one added, one deleted.
    stored = {stored[0], party("b", "Zahra", "cost"), party("d", "Nima", "sale")};
    // The old object is moved into the new one and the result assigned back. Bill a keeps its
    // pointer, while b returns under the same id as another object, so texts reused by id alone
    // would be stale.
    prepared = bill::PreparedBills(lists::scanOf(stored), std::move(prepared));
    EXPECT_EQ(billIds(prepared.matching("", "", bill::kSaleType)), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(billIds(prepared.matching("", "", bill::kCostType)), (std::vector<std::string>{"b"}));
    EXPECT_EQ(billIds(prepared.matching("zahra", "", bill::kCostType)), (std::vector<std::string>{"b"}));
    // The former name of b must be gone from both the folded texts and the list of sales.
    EXPECT_EQ(billIds(prepared.matching("reza", "", bill::kSaleType)), (std::vector<std::string>{}));
    // The bill carried over unchanged must still be found by its text after the move.
    EXPECT_EQ(billIds(prepared.matching("ali", "", bill::kSaleType)), (std::vector<std::string>{"a"}));
}

// A bill of the list, its sort keys given; a key left at zero is missing.
bill::BillSearch::BillPtr listed(const std::string& id, const std::string& type, const std::string& lastName,
                                 int64_t number, int64_t modified, int64_t due) {
    auto b = billOf(type, {}, id);
    // The customer is written through without being created, so this relies on billOf giving the
    // bill one.
    b.customer->lastName = lastName;
    if (number) b.billNumber = number;
    // The bill date is derived from the number (3 gives 3000 micros), so sorting by date follows
    // sorting by number.
    b.billDate = model::DateTime{.micros = number * 1000};
    // Assigned in both cases, unlike the other keys, so a date that billOf may have set is cleared
    // when zero is passed.
    b.modifiedDate = modified ? std::optional(model::DateTime{.micros = modified}) : std::nullopt;
    if (due) b.dueDate = model::DateTime{.micros = due};
    return std::make_shared<const model::Bill>(std::move(b));
}

// Holds one PreparedBills patched by apply against ones prepared from the whole box, after each of
// a run of changes. The map plays the store: it is changed alongside, and its scan is the truth
// the patched lists must match.
TEST(PreparedBills, ChangedBillByBillListsWhatPreparingAnewLists) {
    // The box: bills in the order of their ids.
    std::map<std::string, bill::BillSearch::BillPtr> box;
    // The ids leave gaps, so later bills can land before, between and after them. Bills b and e
    // tie on last name and edit date, and zeros leave some bills without an edit or due date, so
    // ties and missing keys are sorted too.
    for (const auto& b : {listed("b", "sale", "Karimi", 3, 30, 0), listed("c", "sale", "Ahmadi", 1, 10, 500),
                          listed("e", "sale", "Karimi", 5, 30, 200), listed("g", "cost", "Zand", 2, 20, 0),
                          listed("k", "sale", "Bahrami", 4, 0, 100)})
        box[*b->billId] = b;
    // Reads the map at the moment of the call, so it has to be called again after each change.
    const auto scan = [&] {
        std::vector<bill::BillSearch::BillPtr> bills;
        for (const auto& [id, b] : box) bills.push_back(b);
        return bills;
    };
    std::vector<bill::BillSearch::BillPtr> stored = scan();
    // Built once and then changed through apply alone; preparing it again would empty the
    // comparison of meaning.
    bill::PreparedBills patched(lists::scanOf(stored));
    const QStringList labels{QString(),
                             bill::sort_labels::kAlphabet,
                             bill::sort_labels::kNumber,
                             bill::sort_labels::kBillDate,
                             bill::sort_labels::kModifiedDate,
                             bill::sort_labels::kDueDate};
    // Typed and erased a key at a time, as the search field asks: each search
    // after the first may start from the lists of the searches before it.
    const QStringList searches{"", "k", "ka", "kar", "ka", "a", "al", "ali", "al", "", "4", "a"};
    // Asks 2 kinds, 6 labels and 12 searches, 144 lists in all, from the one object it is given,
    // so lists kept from one search can affect the next. The nesting must match freshLists, since
    // the results are compared by position.
    const auto everyList = [&](const bill::PreparedBills& prepared) {
        std::vector<std::vector<std::string>> lists;
        for (const QString& type : {bill::kSaleType, bill::kCostType})
            for (const QString& label : labels)
                for (const QString& search : searches) lists.push_back(billIds(prepared.matching(search, label, type)));
        return lists;
    };
    // The same lists, each from bills prepared for that search alone.
    const auto freshLists = [&] {
        // A new PreparedBills is made for each of the 144 lists, so nothing kept from a former
        // search can shape the answer. It reads stored by reference and thus sees each later scan.
        std::vector<std::vector<std::string>> lists;
        for (const QString& type : {bill::kSaleType, bill::kCostType})
            for (const QString& label : labels)
                for (const QString& search : searches)
                    lists.push_back(billIds(bill::PreparedBills(lists::scanOf(stored)).matching(search, label, type)));
        return lists;
    };
    EXPECT_EQ(everyList(patched), freshLists());  // every order and search made before the changes come
    // The changes add up, so their order matters: c is first saved with the same keys and then
    // moved, m is stored under a hidden kind before it becomes a sale, and z must be added before
    // it can be deleted.
    const struct {
        const char* what;
        std::string id;
        bill::BillSearch::BillPtr bill;  // none: deleted
    } changes[] = {
        {"added between others", "d", listed("d", "sale", "Karimi", 6, 30, 200)},
        {"added before every id, tied with others", "a", listed("a", "sale", "Karimi", 3, 30, 0)},
        {"saved again without moving", "c", listed("c", "sale", "Ahmadi", 1, 10, 500)},
        {"saved again to another place in every order", "c", listed("c", "sale", "Zamani", 9, 90, 900)},
        {"deleted", "e", nullptr},
        {"turned from a sale into a purchase", "b", listed("b", "cost", "Karimi", 3, 30, 0)},
        {"of a kind the list does not show", "m", listed("m", "other", "Karimi", 7, 70, 0)},
        {"that kind turned into a sale", "m", listed("m", "sale", "Ali", 7, 70, 0)},
        {"deleted though never stored", "q", nullptr},
        {"added last with no edit date", "z", listed("z", "sale", "Ali", 8, 0, 0)},
        {"the last one deleted", "z", nullptr},
    };
    for (const auto& change : changes) {
        // A null bill means a deletion. Erasing an id the map does not hold does nothing, which
        // the change to q needs.
        if (change.bill) box[change.id] = change.bill;
        else box.erase(change.id);
        // Just the one change is passed, so the patched lists must be put right from the id and
        // the bill alone, without a new scan.
        patched.apply(change.id, change.bill);
        stored = scan();
        EXPECT_EQ(everyList(patched), freshLists()) << change.what;
    }
}

// Folded texts may come from a scan older than the bills they are handed to. They have to be
// matched to the very bill objects they were made from: neither the place nor the id is enough
// once bills were added or saved again.
TEST(PreparedBills, TextsFoldedElsewhereAreTakenByTheBillsTheyWereFoldedFrom) {
    const std::vector<bill::BillSearch::BillPtr> stored{
        listed("b", "sale", "Karimi", 1, 10, 0), listed("c", "cost", "Zand", 2, 20, 0),
        listed("d", "sale", "Ahmadi", 3, 30, 0), listed("e", "sale", "Karimi", 4, 40, 0),
        listed("f", "sale", "Bahrami", 5, 50, 0)};
    const auto folded = bill::PreparedBills::foldedOf(lists::scanOf(stored));
    const auto found = [](const bill::PreparedBills& prepared, const char* search, const QString& type) {
        return billIds(prepared.matching(QString::fromUtf8(search), "", type));
    };
    // Changed after the texts were folded: one added before every id, one
    // saved anew under another name, one deleted.
    bill::PreparedBills changed(lists::scanOf(stored));
    // Adding a before the others shifts each place by one: b moves from 0 to 1, so texts taken by
    // position would land on the wrong bills.
    changed.apply("a", listed("a", "sale", "Zamani", 6, 60, 0));
    // The same id with another name: a text taken by id would still answer to ahmadi.
    changed.apply("d", listed("d", "sale", "Karimi", 3, 30, 0));
    changed.apply("e", nullptr);
    // Comes after the changes, so the texts of the old d and of the deleted e find no bill to
    // belong to.
    changed.takeFolded(folded);
    // The search for i lists the sales that are left, since each of their last names holds that
    // letter; ahmadi must list nothing.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"zamani", {"a"}}, {"karimi", {"b", "d"}}, {"ahmadi", {}}, {"bahrami", {"f"}}, {"i", {"a", "b", "d", "f"}}};
    for (const auto& [search, expected] : cases) EXPECT_EQ(found(changed, search, bill::kSaleType), expected) << search;
    EXPECT_EQ(found(changed, "zand", bill::kCostType), (std::vector<std::string>{"c"}));
}

TEST(PreparedBills, ListsEachKindAndCountsAMissingTypeAsASale) {
    std::vector<bill::BillSearch::BillPtr> stored;
    for (const auto& [id, type] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"s", "sale"}, {"c", "cost"}, {"n", std::nullopt}, {"x", "other"}}) {
        // The type is overwritten after building, so that it can also be absent.
        auto b = billOf("sale", {}, id);
        b.type = type;
        stored.push_back(std::make_shared<const model::Bill>(std::move(b)));
    }
    const bill::PreparedBills prepared(lists::scanOf(stored));
    // With no sort label the bills keep the order of the scan: s comes before n, although n is the
    // smaller id.
    EXPECT_EQ(billIds(prepared.matching("", "", bill::kSaleType)), (std::vector<std::string>{"s", "n"}));
    EXPECT_EQ(billIds(prepared.matching("", "", bill::kCostType)), (std::vector<std::string>{"c"}));
    EXPECT_TRUE(bill::isOfType(*stored[2], bill::kSaleType));
    // A kind that is neither sale nor cost is not taken for a purchase, and the lists above show
    // that it is no sale either.
    EXPECT_FALSE(bill::isOfType(*stored[3], bill::kCostType));
}

// A picker picks at either width, so picker outweighs narrow. Outside a picker, a narrow list
// opens the tapped row without selecting it, and a wide one selects it without opening it.
TEST(BillListState, ATapSelectsPicksOrOpensTheRow) {
    const auto a = std::make_shared<const model::Bill>(billOf("sale", {}, "a"));
    const struct {
        bool picker;
        bool narrow;
        bill::BillTap tap;
        bool selected;
        bool opened;
    } cases[] = {{false, false, bill::BillTap::selected, true, false},
                 {false, true, bill::BillTap::toggled, false, true},
                 {true, false, bill::BillTap::picked, true, false},
                 {true, true, bill::BillTap::picked, true, false}};
    for (const auto& c : cases) {
        // A new state for each case, because a tap is remembered and would carry over into the
        // next one.
        bill::BillListState state(c.picker);
        EXPECT_EQ(state.tap(a, c.narrow), c.tap);
        EXPECT_EQ(state.isSelected("a"), c.selected);
        EXPECT_EQ(state.isExpanded("a"), c.opened);
    }
}

// Follows refresh, which asks a lookup for the stored bill of an id and takes null as gone.
TEST(BillListState, ABillGoneFromTheBoxIsNoLongerSelectedOrOpened) {
    const auto a = std::make_shared<const model::Bill>(billOf("sale", {}, "a"));
    const auto b = std::make_shared<const model::Bill>(billOf("sale", {}, "b"));
    bill::BillListState state(false);
    state.tap(a, false);
    state.toggleExpanded("a");
    state.toggleExpanded("b");
    auto changedA = std::make_shared<const model::Bill>(billOf("cost", {}, "a"));
    // Answers false although b was closed, because the selected bill is still stored; a comes back
    // as another object under the same id.
    EXPECT_FALSE(state.refresh([&](const std::string& id) { return id == "a" ? changedA : nullptr; }));
    EXPECT_EQ(state.selected(), changedA);  // the bill as stored now
    EXPECT_FALSE(state.isExpanded("b"));
    // Now the selected bill is gone too: refresh answers true, and both the selection and the
    // opened rows are dropped.
    EXPECT_TRUE(state.refresh([](const std::string&) { return nullptr; }));
    EXPECT_FALSE(state.selected());
    EXPECT_FALSE(state.anyExpanded());
}

// Text typed on an Arabic keyboard, or in Persian digits, finds what a
// Persian keyboard stored: the counter-party's name and the bill's number.
TEST(PreparedBills, FindWhatAnotherKeyboardTyped) {
    // The second name holds a zero-width non-joiner, while the search below types a space in its
    // place; the two must be treated alike.
    std::vector<bill::BillSearch::BillPtr> stored;
    for (const auto& [id, name, number] : std::vector<std::tuple<std::string, std::string, int64_t>>{
             {"a", "علی کاظمی", 124}, {"b", "میز\u200Cساز", 7}, {"c", "Ali", 31}}) {
        auto b = billOf("sale", {}, id);
        b.customer->name = name;
        b.billNumber = number;
        stored.push_back(std::make_shared<const model::Bill>(std::move(b)));
    }
    const bill::PreparedBills prepared(lists::scanOf(stored));
    // Persian ۱۲ finds 124 as a part of the number, and the escaped Arabic digits spell 124 in
    // full. The numbers 7 and 31 contain neither, so one bill is left each time.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"علي", {"a"}}, {"كاظمي", {"a"}}, {"۱۲", {"a"}}, {"\u0661\u0662\u0664", {"a"}}, {"میز ساز", {"b"}}, {"ALI", {"c"}}};
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(billIds(prepared.matching(QString::fromUtf8(typed), "", bill::kSaleType)), expected) << typed;
}
