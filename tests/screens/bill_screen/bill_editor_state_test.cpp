/*
 * Checks the state behind an open bill: what it starts with, how a new type, picked lines or a
 * typed number act on it, when leaving asks first, and what a save does to bills and stock. The
 * earlier groups work on the state alone, built by newBill for a bill not yet stored and by opened
 * for a stored one. The save group runs on a store where the pens start at 10 and gives the state
 * a saver over its boxes. There the stock is the proof: a sale takes its quantity off, a purchase
 * adds it, and a refused or failed save leaves it alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "screens/bill_screen/services/bill_editor_state.h"
#include "stock_store.h"

using namespace bill_fixtures;
using bill::BillEditorState;
using model::Number;

namespace {

// Takes the customer that billOf fills in, so a new bill and a stored one have the same name to
// compare.
std::shared_ptr<const model::User> counterParty() { return std::make_shared<const model::User>(*billOf("sale", {}).customer); }

// The 8 is the number that a new bill takes as its own.
BillEditorState newBill(std::shared_ptr<const model::User> customer = {}, bool fromBookAccount = false) {
    return BillEditorState({.oldCustomer = std::move(customer), .fromBookAccount = fromBookAccount}, 8, model::now());
}

// Passes the bill's address, so callers keep stored alive beside the state. The 99 is in the place
// of a new bill's number; an opened bill must not take it, as the -1 below shows.
BillEditorState opened(const model::Bill& stored) { return BillEditorState({.oldBill = &stored}, 99, model::now()); }

}  // namespace

TEST(BillEditorStateOpening, ANewBillTakesTheNextNumberAndTheCallersCounterParty) {
    const auto state = BillEditorState({.oldCustomer = counterParty(), .type = "cost", .fromBookAccount = true}, 8,
                                       model::now());
    EXPECT_FALSE(state.isOpened());
    EXPECT_EQ(state.number(), 8);
    EXPECT_EQ(state.type(), "cost");
    EXPECT_TRUE(state.isCustomerFixed());
    // With no type given the bill is a sale.
    EXPECT_EQ(newBill().type(), "sale");
    // Passing a counter-party is not enough to fix it; that takes fromBookAccount, as in the first
    // state above.
    EXPECT_FALSE(newBill(counterParty()).isCustomerFixed());

    const model::Bill built = newBill().bill(model::now());
    EXPECT_TRUE(built.customer.has_value());  // an empty one while none is chosen
    EXPECT_EQ(built.billId->size(), 36u);
}

// Lines picked on a sale keep both prices; a switch to a purchase prices them
// by their cost without tax, and back again by their sale price with the tax.
TEST(BillEditorStateOpening, SwitchingTheTypeRepricesTheLinesAlreadyThere) {
    auto state = newBill();
    model::Purchase picked = line("pen", 2);
    // 2000 and 1500 tell the two prices apart: price() gives 1500 while isCost is true and 2000
    // while it is false.
    picked.sale = Number(2000);
    picked.cost = 1500.0;
    picked.tax = Number(9);
    picked.isCost = false;
    state.lines().push_back(picked);
    state.setType("cost", 9);
    ASSERT_EQ(state.lines().size(), 1u);
    EXPECT_EQ(state.lines()[0].isCost, true);
    EXPECT_DOUBLE_EQ(state.lines()[0].price(), 1500.0);
    EXPECT_EQ(state.lines()[0].tax, Number(0));
    state.setType("sale", 9);
    EXPECT_EQ(state.lines()[0].isCost, false);
    EXPECT_DOUBLE_EQ(state.lines()[0].price(), 2000.0);
    EXPECT_EQ(state.lines()[0].tax, Number(9.0));  // the shop's default tax, as a picked line takes it
    // The same type again changes nothing on the lines.
    state.lines()[0].tax = Number(5);
    // 5 differs from the 9 passed in, so a repricing that ran for an unchanged type would show up
    // as 9.
    state.setType("sale", 9);
    EXPECT_EQ(state.lines()[0].tax, Number(5));
}

TEST(BillEditorStateOpening, AnOpenedBillIsCopiedAndKeepsItsIdAndAMissingNumberIsMinusOne) {
    // billOf sets no bill number, which is the case that number() answers with -1.
    model::Bill stored = billOf("cost", {line("pen", 3)}, "b-7");
    stored.description = "نقدی";
    stored.isDone = true;
    auto state = opened(stored);
    EXPECT_TRUE(state.isOpened());
    EXPECT_EQ(state.number(), -1);
    EXPECT_EQ(state.type(), "cost");
    EXPECT_EQ(state.description(), "نقدی");
    ASSERT_TRUE(state.customer());
    EXPECT_EQ(state.customer()->name, stored.customer->name);

    // The state works on its own lines: 9 written here must leave the 3 in the stored bill.
    state.lines()[0].quantity = 9;
    EXPECT_EQ(stored.purchases->at(0).quantity, Number(3));
    const auto now = model::now();
    const model::Bill built = state.bill(now);
    EXPECT_EQ(built.billId, std::optional<std::string>("b-7"));
    EXPECT_EQ(built.billNumber, std::optional<int64_t>(-1));
    EXPECT_EQ(built.modifiedDate, std::optional(now));
    // The stored bill was marked done, yet the one built from the state is not. Its id stays, and
    // modifiedDate is the moment passed to bill().
    EXPECT_EQ(built.isDone, std::optional(false));
}

TEST(BillEditorStateLeaving, ANewBillWithNothingOnItLeavesWithoutAsking) {
    EXPECT_FALSE(newBill().asksOnLeave());
    EXPECT_TRUE(newBill(counterParty()).asksOnLeave());
    auto withLine = newBill();
    withLine.lines().push_back(line("pen", 1));
    EXPECT_TRUE(withLine.asksOnLeave());
    auto withPayment = newBill();
    // A payment with no field filled in is enough to make leaving ask.
    withPayment.payments().push_back(model::Payment{});
    EXPECT_TRUE(withPayment.asksOnLeave());
}

// A saved bill opened and left as it was has nothing to save, nor has one
// whose change was put back as it was; any other change asks.
TEST(BillEditorStateLeaving, AnOpenedBillAsksOnlyWhenChanged) {
    model::Bill stored = billOf("sale", {line("pen", 3)}, "b-1");
    stored.description = "نقدی";
    model::Payment cash;
    cash.amount = 500;
    cash.method = "cash";
    cash.deliveryDate = model::now();
    stored.payments = std::vector<model::Payment>{cash};
    const struct {
        const char* name;
        std::function<void(BillEditorState&)> change;
        bool asks;
    } cases[] = {
        {"untouched", [](BillEditorState&) {}, false},
        {"a quantity", [](BillEditorState& s) { s.lines()[0].quantity = 5; }, true},
        {"a quantity put back", [](BillEditorState& s) { s.lines()[0].quantity = 3; }, false},
        {"a payment gone", [](BillEditorState& s) { s.payments().clear(); }, true},
        {"the type", [](BillEditorState& s) { s.setType("cost"); }, true},
        {"the number", [](BillEditorState& s) { s.setTypedNumber(12); }, true},
        {"the description", [](BillEditorState& s) { s.setDescription("کارت"); }, true},
        {"the counter-party", [](BillEditorState& s) { s.setCustomer(nullptr); }, true},
    };
    // Each case opens the stored bill afresh, so the changes do not add up, and the name is
    // printed when its check fails. The question rests on values: writing 3 over the stored 3 does
    // not ask, 5 does.
    for (const auto& c : cases) {
        auto state = opened(stored);
        c.change(state);
        EXPECT_EQ(state.asksOnLeave(), c.asks) << c.name;
    }
}

TEST(BillEditorStateLines, PickedLinesMergeIntoTheFirstLineOfTheirName) {
    auto state = newBill();
    // Two pen lines on purpose: the picked 2 go to the first, 3 + 2 = 5, and the second stays at
    // 4. No line is named cap, so the first picked cap is added as a new line and the next joins
    // it, 1 + 2 = 3. Three lines become four.
    state.lines() = {line("pen", 3), line("ink", 1), line("pen", 4)};
    state.mergeLines({line("pen", 2), line("cap", 1), line("cap", 2)});
    ASSERT_EQ(state.lines().size(), 4u);
    EXPECT_EQ(state.lines()[0].quantity, Number(5));
    EXPECT_EQ(state.lines()[2].quantity, Number(4));  // the picked 2 are counted once
    EXPECT_EQ(state.lines()[3].wareName, std::optional<std::string>("cap"));
    EXPECT_EQ(state.lines()[3].quantity, Number(3));
}

TEST(BillEditorStateNumber, ATypedNumberIsRoundedToTheNearestWholeOne) {
    auto state = newBill();
    // 20.6 and 20.4 together rule out both cutting the fraction off and rounding up; -0.4 must end
    // at 0.
    for (const auto& [typed, kept] : std::vector<std::pair<double, int64_t>>{{20.6, 21}, {20.4, 20}, {-0.4, 0}, {15, 15}}) {
        state.setTypedNumber(typed);
        EXPECT_EQ(state.number(), kept) << typed;
    }
}

using BillEditorStateSave = StockStoreTest<bill::BillBoxes>;

TEST_F(BillEditorStateSave, WithoutACounterPartyNothingIsWritten) {
    bill::BillSaver saver(boxes_);
    auto state = newBill();
    state.lines().push_back(line("pen", 3));
    // Without a counter-party save() returns an empty result and does not throw, so the caller has
    // to look at what it gets.
    EXPECT_FALSE(state.save(saver, model::now()));
    EXPECT_EQ(boxes_.bills.length(), 0u);
    EXPECT_EQ(stock("pen"), Number(10));
}

TEST_F(BillEditorStateSave, QuickTapsStoreOneBill) {
    bill::BillSaver saver(boxes_);
    auto state = newBill(counterParty());
    state.lines().push_back(line("pen", 3));
    const auto first = state.save(saver, model::now());
    // The second save hands back the bill of the first and writes nothing more: the stock goes
    // from 10 to 7, not on to 4.
    const auto second = state.save(saver, model::now());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->bill, second->bill);
    EXPECT_EQ(boxes_.bills.length(), 1u);
    EXPECT_EQ(stock("pen"), Number(7));
}

// A sale of 3 made a purchase: 3 come back from the sale, 3 go in.
TEST_F(BillEditorStateSave, ChangingTheTypeMovesTheStockBothWays) {
    bill::BillSaver saver(boxes_);
    auto sale = newBill(counterParty());
    sale.lines().push_back(line("pen", 3));
    const auto stored = sale.save(saver, model::now())->bill;
    ASSERT_EQ(stock("pen"), Number(7));

    auto edit = opened(*stored);
    // The stock stood at 7 after the sale, so the edit must end at 7 + 3 + 3 = 13. Booking the
    // purchase without undoing the sale would give 10.
    edit.setType("cost");
    const auto saved = edit.save(saver, model::now());
    ASSERT_TRUE(saved);
    EXPECT_EQ(stock("pen"), Number(13));
    // The edit replaces the stored bill under its old id and number, so the box still holds one.
    EXPECT_EQ(saved->bill->billId, stored->billId);
    EXPECT_EQ(saved->bill->billNumber, stored->billNumber);
    EXPECT_EQ(boxes_.bills.length(), 1u);
}

TEST_F(BillEditorStateSave, AFailedWriteLeavesNothingAndMayBeTriedAgain) {
    bill::BillSaver saver(boxes_);
    auto state = newBill(counterParty());
    state.lines().push_back(line("pen", 3));
    fs_.failOn("writeAll", 2);  // a write inside the commit of the bill and its stock
    EXPECT_ANY_THROW(state.save(saver, model::now()));
    // isSaved() must stay false after the throw, or the next save could take the bill for one
    // already stored.
    EXPECT_FALSE(state.isSaved());
    EXPECT_EQ(stock("pen"), Number(10));
    EXPECT_EQ(boxes_.bills.length(), 0u);
    // The same state object is saved again with its line and counter-party intact, and the 3 pens
    // are taken off once.
    EXPECT_TRUE(state.save(saver, model::now()));
    EXPECT_EQ(stock("pen"), Number(7));
}
