/*
 * Checks the ledger helpers that pick, search, sort and merge records in memory, without opening a
 * box. Most tests run a table of inputs against expected ids in order, so both the filtering and
 * the order of the result are verified. Missing types, names and dates get rows of their own,
 * because each has a fixed meaning that the screens depend on. Records are passed as shared
 * pointers to const or as plain vectors built by small helpers.
 */
#include <gtest/gtest.h>

#include "ledger_fixtures.h"
#include "services/lists/record_scan.h"
#include "screens/ledger_screen/services/ledger_tools.h"

using namespace ledger_fixtures;
using ledger::LedgerItem;
using ledger::LedgerItems;
using ledger::LedgerTools;
using model::Number;

namespace {

using LedgerPtr = std::shared_ptr<const model::Ledger>;
using Kind = LedgerItem::Kind;

// The type is overwritten after the bill is built, which lets a test store a bill with no type at
// all.
std::shared_ptr<const model::Bill> billFor(std::optional<std::string> type, const std::string& id,
                                          const std::string& userId) {
    auto b = billOf("sale", {}, id);
    b.type = std::move(type);
    b.customer->userId = userId;
    return std::make_shared<const model::Bill>(std::move(b));
}

// Keeps the order and any duplicates, so comparing ids also compares the order. Each bill must
// have an id.
std::vector<std::string> idsOf(const std::vector<std::shared_ptr<const model::Bill>>& bills) {
    std::vector<std::string> out;
    for (const auto& b : bills) out.push_back(*b->billId);
    return out;
}

std::vector<std::string> idsOf(const std::vector<LedgerPtr>& ledgers) {
    std::vector<std::string> out;
    for (const auto& l : ledgers) out.push_back(*l->ledgerId);
    return out;
}

}  // namespace

TEST(LedgerTools, UserBillsMatchTheCounterPartyAndTheAccountType) {
    const std::vector<std::shared_ptr<const model::Bill>> bills{
        billFor("sale", "sale", "c1"),       billFor("cost", "cost", "c1"),   billFor(std::nullopt, "untyped", "c1"),
        billFor("sale", "other party", "c2"), billFor("other", "other", "c1"),
    };
    // Only "supplier" selects the cost bills. Every other account type in the table, even none,
    // selects sales and bills without a type. The bill of type "other" belongs to neither side,
    // and the one of c2 fails on the party.
    const struct {
        std::optional<std::string> type;
        std::vector<std::string> expected;
    } cases[] = {
        {"supplier", {"cost"}},
        {"customer", {"sale", "untyped"}},
        {std::nullopt, {"sale", "untyped"}},
        {"anything else", {"sale", "untyped"}},
    };
    for (const auto& c : cases) {
        const auto found = LedgerTools::getUserBills(lists::scanOf(bills), "c1", c.type);
        EXPECT_EQ(idsOf(found), c.expected) << c.type.value_or("none");
    }
    // The box's own records, not copies.
    EXPECT_EQ(LedgerTools::getUserBills(lists::scanOf(bills), "c1", "supplier")[0], bills[1]);
}

TEST(LedgerTools, SearchFindsTheNameJoinedToTheLastName) {
    // Sara has no last name, which must not keep her from being found by the first name.
    const std::vector<LedgerPtr> ledgers{
        std::make_shared<const model::Ledger>(account("customer", {}, "ali", person("c1", "Ali", "Rezaei"))),
        std::make_shared<const model::Ledger>(account("customer", {}, "sara", person("c2", "Sara"))),
        std::make_shared<const model::Ledger>(account("customer", {}, "persian", person("c3", "علی", "محمدی"))),
    };
    // "lirez" runs across the end of Ali into Rezaei, and "LI REZ" finds the same account, so
    // neither case nor the typed space decides a match. An empty search keeps all accounts in
    // their given order.
    const struct {
        QString search;
        std::vector<std::string> expected;
    } cases[] = {
        {"LI REZ", {"ali"}},
        {"lirez", {"ali"}},
        {"SARA", {"sara"}},
        {"لیمحم", {"persian"}},
        {"", {"ali", "sara", "persian"}},
        {"nobody", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idsOf(LedgerTools::filterList(ledgers, c.search, "")), c.expected) << c.search.toStdString();
}

TEST(LedgerTools, SortsPutMissingValuesByOneRuleAndChangeNoAccount) {
    // The dates are set before the record becomes const. Each account leaves out different values,
    // so every sort meets at least one gap except the one by opening date.
    const auto make = [](const std::string& id, std::optional<std::string> lastName, model::DateTime opened,
                         std::optional<model::DateTime> modified, std::optional<model::DateTime> due) {
        auto l = account("customer", {}, id, person(id, "N", std::move(lastName)));
        l.ledgerDate = opened, l.modifiedDate = modified, l.dueDate = due;
        return std::make_shared<const model::Ledger>(std::move(l));
    };
    const std::vector<LedgerPtr> ledgers{
        make("a", "Zand", day(2020, 1, 1), day(2021, 1, 1), std::nullopt),
        make("b", std::nullopt, day(2022, 1, 1), std::nullopt, day(1998, 6, 1)),
        make("c", "Amini", day(2021, 1, 1), day(2023, 1, 1), day(2024, 1, 1)),
        make("d", "amini", day(2019, 1, 1), std::nullopt, std::nullopt),
    };
    // Names sort upwards, dates from newest to oldest. By due date, c of 2024 leads, a and d both
    // count as 1999, and b of 1998 comes last. Ties keep the given order, as b before d among the
    // never modified. An unknown label sorts nothing.
    const struct {
        QString label;
        std::vector<std::string> expected;
    } cases[] = {
        {"حروف الفبا", {"b", "c", "a", "d"}},    // no last name is the empty text; capitals first
        {"تاریخ ثبت", {"b", "c", "a", "d"}},
        {"تاریخ ویرایش", {"b", "d", "c", "a"}},  // never modified counts as now
        {"تاریخ تسویه", {"c", "a", "d", "b"}},   // no due date is 1 January 1999
        {"something else", {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idsOf(LedgerTools::filterList(ledgers, "", c.label)), c.expected) << c.label.toStdString();
    EXPECT_FALSE(ledgers[0]->dueDate);
    EXPECT_FALSE(ledgers[1]->modifiedDate);
}

namespace {

// Payments, lines and bills with the dates the item sorts read.
struct ItemsFixture {
    std::vector<model::Payment> payments;
    std::vector<model::Purchase> lines;
    std::vector<model::Bill> bills;

    ItemsFixture() {
        model::Payment p;
        p.description = "first payment", p.deliveryDate = day(2024, 3, 1), p.createDate = day(2024, 3, 2);
        payments.push_back(p);
        // The same object is reused, so fields of the first payment that should not carry over are
        // replaced or cleared here.
        p.description = std::nullopt, p.deliveryDate = day(2024, 5, 1), p.createDate = std::nullopt;
        payments.push_back(p);

        auto l = line("Pen Blue", 1);
        l.deliveryDate = day(2024, 4, 1), l.modifiedDate = day(2024, 4, 2), l.createDate = day(2024, 4, 3);
        lines.push_back(l);
        // The whole line is replaced, which drops the three dates set for the pen.
        l = line("Cup", 1);
        l.description = "for the pen";
        lines.push_back(l);

        auto b = billOf("sale", {}, "b1");
        // The modified date lies before the bill date on purpose of ordering: the bill leads by
        // registration but falls behind the pen by modification.
        b.billDate = day(2024, 6, 1), b.modifiedDate = day(2024, 1, 1), b.dueDate = day(2024, 7, 1);
        b.description = "pens";
        bills.push_back(b);
    }
    LedgerItems items() const { return {payments, lines, bills}; }
};

}  // namespace

TEST(LedgerTools, ItemsAreSearchedAndSortedAcrossKinds) {
    const ItemsFixture f;
    // An item is a kind plus an index into the list of that kind, so index 0 occurs three times
    // for three different records.
    const LedgerItem pay0{Kind::payment, 0}, pay1{Kind::payment, 1}, pen{Kind::line, 0}, cup{Kind::line, 1},
        bill0{Kind::bill, 0};
    // All date sorts run from newest to oldest, with undated items last in their given order. By
    // registration that is the bill of 1 June, the pen of 3 April, the payment of 2 March, then
    // pay1 and the cup. This differs from the account sort, where a missing modified date comes
    // first. A payment without a description is found only by the empty search.
    const struct {
        QString search;
        QString label;
        std::vector<LedgerItem> expected;
    } cases[] = {
        {"", "", {pay0, pay1, pen, cup, bill0}},
        {"", "تاریخ ثبت", {bill0, pen, pay0, pay1, cup}},
        {"", "تاریخ ویرایش", {pen, bill0, pay0, pay1, cup}},  // payments have no modified date
        {"", "تاریخ تسویه", {bill0, pay0, pay1, pen, cup}},
        {"", "تاریخ تحویل", {pay1, pen, pay0, cup, bill0}},   // bills have no delivery date
        {"PEN", "", {pen, cup, bill0}},                        // a line's name, a description
        {"first pay", "", {pay0}},
        {"blue", "", {pen}},
        {"nothing", "تاریخ ثبت", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LedgerTools::sortAllTypes(f.items(), c.search, c.label), c.expected)
            << c.search.toStdString() << " / " << c.label.toStdString();
}

TEST(LedgerTools, TheDuplicateCheckSkipsTheAccountItself) {
    const std::vector<LedgerPtr> ledgers{
        std::make_shared<const model::Ledger>(account("customer", {}, "l1", person("c1", "Ali"))),
        std::make_shared<const model::Ledger>(account(std::nullopt, {}, "l2", person("c2", "Sara"))),
    };
    const auto scan = lists::scanOf(ledgers);
    // The own id is empty for a new account, so nothing is skipped. With "l1" the only match is
    // the account itself and the answer is no; with "l9" the match l1 is a different account and
    // counts. The type must agree as well, so c1 may still get a supplier account.
    const struct {
        const char* name;
        std::string userId;
        std::optional<std::string> type;
        std::optional<std::string> own;
        bool expected;
    } cases[] = {
        {"new customer account of c1", "c1", "customer", std::nullopt, true},
        {"new supplier account of c1", "c1", "supplier", std::nullopt, false},
        {"c1's own account", "c1", "customer", "l1", false},
        {"another account of c1's type", "c1", "customer", "l9", true},
        {"an untyped account is a customer's", "c2", "customer", std::nullopt, true},
        {"nobody's", "c3", "customer", std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LedgerTools::hasOtherLedger(scan, c.userId, c.type, c.own), c.expected) << c.name;
}

TEST(LedgerTools, APickedWareAddsToTheFirstLineOfItsName) {
    // A stands twice, with 1 and 5. The picked 3 goes to the first, giving 4, and the second keeps
    // its 5.
    std::vector<model::Purchase> lines{line("A", 1), line("B", 2), line("A", 5)};
    LedgerTools::addPickedLines(lines, {line("A", 3), line("C", 4), line("C", 1)});
    // Stops the test on a wrong size, since index 3 is read below. C is appended once with 4, and
    // the second picked C then finds that new line and makes it 5.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].quantity, Number(4));
    EXPECT_EQ(lines[2].quantity, Number(5));
    EXPECT_EQ(lines[3].wareName, "C");
    EXPECT_EQ(lines[3].quantity, Number(5));
}
