/*
 * Checks that the stock moves gathered from a bill's lines leave the wares with the right
 * quantities and write no more records than needed. The helper save() turns the new lines, the
 * type and the bill as stored before into StockMoves, then applies them both over a walk of the
 * wares and over the name index. A fixed table goes through it case by case, and a random test
 * compares its result with a plain line-by-line update. One more test applies moves directly, to
 * check which records come back, in which order and with what else in them.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "bill_fixtures.h"
#include "screens/bill_screen/shared/services/bill_tools.h"
#include "screens/bill_screen/shared/services/ware_name_index.h"
#include "services/lists/record_scan.h"
#include "stock_cases.h"

using namespace bill_fixtures;
using namespace stock_cases;
using bill::BillTools;
using bill::StockMoves;
using model::Number;

namespace {

// The wares found by walking them all, and through the index of their
// names: both must move the same stock.
Outcome save(const Wares& wares, const std::vector<model::Purchase>& lines, const std::optional<std::string>& type,
             const std::optional<model::Bill>& oldBill) {
    // A null old bill means a first save, so there is nothing to take back. With one, its lines
    // are undone before the new ones count: a pen at 7 after a sale of 3, now edited to 5, goes 7
    // + 3 - 5 = 5.
    const StockMoves moves = BillTools::billStockMoves(lines, type, oldBill ? &*oldBill : nullptr);
    const Outcome walked = outcomeOf(wares, moves.applyTo(lists::scanOf(wares)));
    const Outcome indexed = outcomeOf(wares, moves.applyTo(bill::WareNameIndex(lists::scanOf(wares))));
    // These checks don't stop the run, so the walked outcome still reaches the caller and is held
    // against the expected values as well.
    EXPECT_EQ(indexed.quantities, walked.quantities);
    EXPECT_EQ(indexed.written, walked.written);
    return walked;
}

}  // namespace

TEST(StockMoves, BillSavesMoveStockAsLineByLine) {
    const auto pen = [](Number q) { return Wares{ware("pen", {}, q)}; };
    // The columns are name, wares before the save, new lines, type, bill stored before, quantities
    // expected in the order of the wares, and number of wares written. A ware whose moves cancel
    // out is not written, hence 0 for a bill saved again unchanged. A sale turned purchase counts
    // twice: 7 + 3 to undo the sale, + 3 for the purchase, gives 13. A returned line made a sale
    // goes the other way, 12 - 2 - 2 = 8. Lines of 1 and 2.5 on one ware make a single write, 10 -
    // 3.5 = 6.5.
    const StockCase<model::Bill> cases[] = {
        {"sale of 3 from 10", pen(10), {line("pen", 3)}, "sale", {}, {7}, 1},
        {"saved again unchanged", pen(7), {line("pen", 3)}, "sale", billOf("sale", {line("pen", 3)}), {7}, 0},
        {"edited to 5", pen(7), {line("pen", 5)}, "sale", billOf("sale", {line("pen", 3)}), {5}, 1},
        {"purchase of 4 at 0", pen(0), {line("pen", 4)}, "cost", {}, {4}, 1},
        {"then a sale of 6", pen(4), {line("pen", 6)}, "sale", {}, {-2}, 1},
        {"a missing type is a sale", pen(10), {line("pen", 3)}, std::nullopt, {}, {7}, 1},
        {"sale turned purchase", pen(7), {line("pen", 3)}, "cost", billOf("sale", {line("pen", 3)}), {13}, 1},
        {"purchase turned sale", pen(13), {line("pen", 3)}, "sale", billOf("cost", {line("pen", 3)}), {7}, 1},
        {"a type with no stock", pen(10), {line("pen", 3)}, "other", {}, {10}, 0},
        {"line renamed between saves",
         {ware("pen", {}, 7), ware("ink", {}, 10)},
         {line("ink", 3)},
         "sale",
         billOf("sale", {line("pen", 3)}),
         {10, 7},
         2},
        {"missing serial matches missing and empty",
         {ware("pen", {}, 10), ware("pen", "", 10), ware("pen", "A1", 10)},
         {line("pen", 1)},
         "sale",
         {},
         {9, 9, 10},
         2},
        {"empty serial matches missing and empty",
         {ware("pen", {}, 10), ware("pen", "", 10), ware("pen", "A1", 10)},
         {line("pen", 1, "")},
         "sale",
         {},
         {9, 9, 10},
         2},
        {"set serial matches only itself",
         {ware("pen", {}, 10), ware("pen", "", 10), ware("pen", "A1", 10)},
         {line("pen", 1, "A1")},
         "sale",
         {},
         {10, 10, 9},
         1},
        {"names match exactly", {ware("Pen", {}, 10), ware("pen ", {}, 10)}, {line("pen", 1)}, "sale", {}, {10, 10}, 0},
        {"two wares of one name and serial",
         {ware("pen", "S", 10, "a"), ware("pen", "S", 20, "b")},
         {line("pen", 3, "S")},
         "sale",
         {},
         {7, 17},
         2},
        {"returned line comes back", pen(10), {line("pen", 2, {}, -500)}, "sale", {}, {12}, 1},
        {"returned line saved again", pen(12), {line("pen", 2, {}, -500)}, "sale",
         billOf("sale", {line("pen", 2, {}, -500)}), {12}, 0},
        {"returned line made a sale", pen(12), {line("pen", 2)}, "sale", billOf("sale", {line("pen", 2, {}, -500)}),
         {8}, 1},
        {"negative price on a purchase goes in", pen(10), {line("pen", 2, {}, -500)}, "cost", {}, {12}, 1},
        {"one ware on many lines", pen(10), {line("pen", 1), line("pen", 2.5)}, "sale", {}, {6.5}, 1},
        {"no ware of that name", pen(10), {line("cup", 3)}, "sale", {}, {10}, 0},
    };
    expectCases(cases, save);
}

TEST(StockMoves, ChangesKeepEverythingButTheQuantityAndComeInKeyOrder) {
    // The description is set on a copy of the fixture's record, so that a field the moves have no
    // business with can be followed into the updated ware.
    auto first = std::make_shared<model::Ware>(*ware("pen", {}, 10, "a"));
    first->description = "blue";
    // The cup stands between the two pens on purpose: changes grouped by name would come as a, c,
    // b and fail the order checks below.
    const Wares wares{first, ware("cup", {}, 5, "b"), ware("pen", {}, 1, "c")};
    StockMoves moves;
    moves.add(line("pen", 1), StockMoves::Direction::outOfStock);
    moves.add(line("cup", 1), StockMoves::Direction::outOfStock);
    const auto changes = moves.applyTo(lists::scanOf(wares));
    // Fatal, because the lines below index three entries.
    ASSERT_EQ(changes.size(), 3u);
    const auto indexed = moves.applyTo(bill::WareNameIndex(lists::scanOf(wares)));
    ASSERT_EQ(indexed.size(), 3u);
    // Pointers are compared, so both ways must refer to the very same stored records, in the same
    // order.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(indexed[i].stored, changes[i].stored);
    EXPECT_EQ(changes[0].stored, wares[0]);
    EXPECT_EQ(changes[1].stored, wares[1]);
    EXPECT_EQ(changes[2].stored, wares[2]);
    EXPECT_EQ(changes[0].updated->description, "blue");
    EXPECT_EQ(changes[0].updated->wareID, "a");
    EXPECT_EQ(*wares[0]->quantity, Number(10));  // the stored record is untouched
}

namespace {

// The stock update written the plain way: every line, every ware in key
// order, one write per match.
std::vector<Number> lineByLine(std::vector<Number> quantities, const Wares& wares,
                               const std::vector<std::pair<model::Purchase, int>>& steps) {
    // A missing serial and an empty one are taken as equal through value_or. Wares that share name
    // and serial each move by the full quantity, as in the table's case where 3 sold turns 10 and
    // 20 into 7 and 17.
    for (const auto& [l, sign] : steps)
        for (std::size_t i = 0; i < wares.size(); ++i)
            if (wares[i]->wareName == l.wareName && wares[i]->serial.value_or("") == l.serial.value_or(""))
                quantities[i] = sign > 0 ? quantities[i] + *l.quantity : quantities[i] - *l.quantity;
    return quantities;
}

}  // namespace

TEST(StockMoves, OneWritePerWareEndsWhereLineByLineEnds) {
    // The fixed seed lets a failing round be run again.
    std::mt19937 random(20);
    // Gives 0 to n - 1; n must be above zero, as it is the divisor.
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const std::vector<std::string> names{"pen", "cup", "ink", "box"};
    const std::vector<std::optional<std::string>> serials{std::nullopt, "", "S1", "S2"};
    // Half the draws are whole numbers from 0 to 19, the others sevenths up to 1999 / 7, so that
    // quantities with no finite decimal form are added and taken away too.
    const auto quantity = [&]() -> Number { return pick(2) ? Number(pick(20)) : Number(pick(2000) / 7.0); };
    for (int round = 0; round < 200; ++round) {
        Wares wares;
        // Four names and four serials, two of which match each other, leave 12 distinct kinds for
        // 12 wares, so rounds readily hold several wares that one line moves together.
        for (int i = 0; i < 12; ++i) wares.push_back(ware(names[pick(4)], serials[pick(4)], quantity(), std::to_string(i)));
        const auto lines = [&] {
            std::vector<model::Purchase> out;
            // The count is drawn once, from 0 to 7, so bills without lines occur. Of the four
            // price slots two are positive, one is free and one is negative.
            for (int n = pick(8); n > 0; --n)
                out.push_back(line(names[pick(4)], quantity(), serials[pick(4)], std::array{100, 100, 0, -100}[pick(4)]));
            return out;
        };
        const std::string oldType = pick(2) ? "sale" : "cost";
        const std::string newType = pick(2) ? "sale" : "cost";
        const auto old = billOf(oldType, lines());
        const auto now = lines();
        // Two draws in three make the round an edit of the old bill; otherwise that bill is left
        // out of both the save and the steps.
        const bool edit = pick(3) > 0;

        // The direction a line moves stock, by its bill's type and its price's
        // sign: only a negative sale price is a return; a free line is sold.
        const auto sign = [](const std::string& type, const model::Purchase& l) {
            return type == "cost" ? 1 : (l.sale->toDouble() < 0 ? 1 : -1);
        };
        // The old bill's lines come first with their sign turned round, then the new lines with
        // their own. An old sale of 3 has sign -1, so its step puts 3 back.
        std::vector<std::pair<model::Purchase, int>> steps;
        if (edit)
            for (const auto& l : *old.purchases) steps.emplace_back(l, -sign(oldType, l));
        for (const auto& l : now) steps.emplace_back(l, sign(newType, l));
        std::vector<Number> start;
        for (const auto& w : wares) start.push_back(*w->quantity);

        // The old bill is handed over just when its undoing steps were added above, otherwise the
        // two sides would describe different saves.
        const Outcome out = save(wares, now, newType, edit ? std::optional(old) : std::nullopt);
        EXPECT_EQ(out.quantities, lineByLine(start, wares, steps)) << "round " << round;
    }
}
