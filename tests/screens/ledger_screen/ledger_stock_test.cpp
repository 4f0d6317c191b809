/*
 * Checks how saving an account moves ware stock, first with a table of worked cases and then with
 * random data. Both tests go through save(), which works out the moves from the new lines, the
 * account type and the stored account, then applies them to the wares. The table states the
 * resulting quantities by hand; the random test compares them with a slow model that undoes and
 * applies one line at a time. Wares are matched by name, so one line can move several of them.
 */
#include <gtest/gtest.h>

#include <random>

#include "ledger_fixtures.h"
#include "screens/bill_screen/shared/services/bill_tools.h"
#include "services/lists/record_scan.h"
#include "screens/bill_screen/stock_cases.h"
#include "screens/ledger_screen/services/ledger_tools.h"

using namespace ledger_fixtures;
using namespace stock_cases;
using ledger::LedgerTools;
using model::Number;

namespace {

// A missing stored account becomes a null pointer, which is how a first save differs from an edit:
// there is nothing to undo.
Outcome save(const Wares& wares, const std::vector<model::Purchase>& lines, const std::optional<std::string>& type,
             const std::optional<model::Ledger>& stored) {
    return outcomeOf(wares, LedgerTools::stockMoves(lines, type, stored ? &*stored : nullptr)
                                .applyTo(lists::scanOf(wares)));
}

}  // namespace

TEST(LedgerStock, SavesMoveStockByNameAlone) {
    // One ware named A, with a chosen starting stock and no serial.
    const auto a = [](Number q) { return Wares{ware("A", {}, q)}; };
    const Wares twoNamedA{ware("A", {}, 0, "a1"), ware("A", {}, 10, "a2")};
    // The last number in each row equals how many wares end with a different quantity, so an
    // unchanged save expects 0. An edit first takes back the stored lines: 5 in stock, plus the 5
    // sold before, minus the 2 sold now, gives 8. A type switch counts twice: -5 plus 5 undone
    // plus 5 bought gives 5. A stored account without a type is undone as a sale, so 7 + 3 + 3
    // gives 13.
    const StockCase<model::Ledger> cases[] = {
        {"new supplier account, two wares named A", twoNamedA, {line("A", 3)}, "supplier", {}, {3, 13}, 2},
        {"customer A x5 edited to A x2", a(5), {line("A", 2)}, "customer", account("customer", {line("A", 5)}),
         {8}, 1},
        {"saved again unchanged", a(5), {line("A", 5)}, "customer", account("customer", {line("A", 5)}), {5}, 0},
        {"a removed line gives its stock back",
         {ware("A", {}, 5), ware("B", {}, 9)},
         {line("A", 5)},
         "customer",
         account("customer", {line("A", 5), line("B", 1)}),
         {5, 10},
         1},
        {"customer A x5 switched to supplier", a(-5), {line("A", 5)}, "supplier", account("customer", {line("A", 5)}),
         {5}, 1},
        {"supplier A x5 switched to customer", a(5), {line("A", 5)}, "customer", account("supplier", {line("A", 5)}),
         {-5}, 1},
        {"returned line on a customer account comes back", a(10), {line("A", 2, {}, -500)}, "customer", {}, {12}, 1},
        {"returned line undone", a(12), {}, "customer", account("customer", {line("A", 2, {}, -500)}), {10}, 1},
        {"negative price on a supplier account goes in", a(10), {line("A", 2, {}, -500)}, "supplier", {}, {12}, 1},
        {"serials play no part",
         {ware("A", "S1", 10, "a1"), ware("A", "S2", 10, "a2")},
         {line("A", 1, "S1")},
         "customer",
         {},
         {9, 9},
         2},
        {"no ware of that name", a(10), {line("B", 3)}, "customer", {}, {10}, 0},
        {"selling more than the stock", a(1), {line("A", 3)}, "customer", {}, {-2}, 1},
        {"no type is a customer account", a(10), {line("A", 3)}, std::nullopt, {}, {7}, 1},
        {"a stored account without a type was a customer's", a(7), {line("A", 3)}, "supplier",
         account(std::nullopt, {line("A", 3)}), {13}, 1},
        {"names match exactly", {ware("a", {}, 10), ware("A ", {}, 10)}, {line("A", 1)}, "customer", {}, {10, 10}, 0},
    };
    // Each row is run through save(), so a new rule can be covered by adding a row alone.
    expectCases(cases, save);
}

namespace {

// The stock update written the plain way: every stored line undone, then
// every new line applied, each against every ware of its name in key order.
std::vector<Number> lineByLine(const Wares& wares, const std::vector<model::Purchase>& lines,
                               const std::string& type, const std::optional<model::Ledger>& stored) {
    // Works on a copy of the quantities, so the wares stay as they were for the other calculation.
    // Each ware must have a quantity, since the optional is read unchecked.
    std::vector<Number> quantities;
    for (const auto& w : wares) quantities.push_back(*w->quantity);
    // A sign of 1 applies a line and -1 undoes it. The line's own direction is folded into the
    // sign afterwards, so one function serves both.
    const auto apply = [&](const model::Purchase& l, const std::string& accountType, int sign) {
        const bool intoStock = accountType == "supplier" || bill::BillTools::isReturned(l);
        // A sale leaves stock, so applying it subtracts and undoing it adds. A returned line or a
        // supplier's line keeps the sign it was given.
        if (!intoStock) sign = -sign;
        // The loop does not stop at the first match, because every ware of the name moves by the
        // full quantity.
        for (std::size_t i = 0; i < wares.size(); ++i)
            if (wares[i]->wareName == l.wareName)
                quantities[i] = sign > 0 ? quantities[i] + *l.quantity : quantities[i] - *l.quantity;
    };
    // The stored type decides how stored lines are undone, not the new type; otherwise a switch
    // between customer and supplier would cancel out. The type is read unchecked here, so the
    // model takes only stored accounts that have one.
    if (stored)
        for (const auto& l : *stored->purchases) apply(l, *stored->type, -1);
    for (const auto& l : lines) apply(l, type, 1);
    return quantities;
}

}  // namespace

TEST(LedgerStock, OneWritePerWareEndsWhereLineByLineEnds) {
    // The fixed seed repeats the same rounds on each run of a build, so the round number in a
    // failure is enough to find its data again.
    std::mt19937 random(25);
    // Gives 0 to n - 1; n must be above zero because it is the divisor.
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // With four names for twelve wares, at least three wares share a name in every round.
    const std::vector<std::string> names{"A", "B", "C", "D"};
    // About half are whole numbers from 0 to 19, the rest sevenths, which a double cannot hold
    // exactly unless they come out whole.
    const auto quantity = [&]() -> Number { return pick(2) ? Number(pick(20)) : Number(pick(2000) / 7.0); };
    for (int round = 0; round < 300; ++round) {
        Wares wares;
        for (int i = 0; i < 12; ++i)
            wares.push_back(ware(names[pick(4)], pick(2) ? std::optional<std::string>("S") : std::nullopt, quantity(),
                                 std::to_string(i)));
        // Draws 0 to 7 lines, so empty accounts occur too. About one line in five has a negative
        // price and therefore counts as returned.
        const auto lines = [&] {
            std::vector<model::Purchase> out;
            for (int n = pick(8); n > 0; --n) out.push_back(line(names[pick(4)], quantity(), {}, pick(5) ? 100 : -100));
            return out;
        };
        const std::string type = pick(2) ? "customer" : "supplier";
        // About two rounds in three edit a stored account; its type is drawn apart from the new
        // one, so type switches are included.
        const std::optional<model::Ledger> stored =
            pick(3) ? std::optional(account(pick(2) ? "customer" : "supplier", lines())) : std::nullopt;
        // Kept in a variable because each call draws new lines, and both calculations must see the
        // same ones.
        const auto now = lines();
        EXPECT_EQ(save(wares, now, type, stored).quantities, lineByLine(wares, now, type, stored)) << "round " << round;
    }
}
