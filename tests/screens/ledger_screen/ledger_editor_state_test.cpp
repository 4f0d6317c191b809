/*
 * Tests the state behind the account editor against boxes of wares, bills and accounts. A typical
 * test opens a stored or new account, sets its counter-party or type, adds lines or bills, saves,
 * and then compares the editor with what the boxes hold. Ware A starts at 10, so the expected
 * stock follows from the lines saved: sales lower it and purchases raise it. Failing writes are
 * arranged through the fixture's file system before the step that should meet them.
 */
#include <gtest/gtest.h>

#include "ledger_fixtures.h"
#include "screens/bill_screen/stock_store.h"
#include "screens/ledger_screen/services/ledger_editor_state.h"

using namespace ledger_fixtures;
using ledger::LedgerEditorState;
using model::Number;
using Change = LedgerEditorState::Change;
using Outcome = LedgerEditorState::SaveOutcome;

namespace {

// Makes a separate copy, so a match with a stored account's counter-party has to come from the
// user's contents and not from its address.
std::shared_ptr<const model::User> shared(const model::User& user) { return std::make_shared<const model::User>(user); }

model::Bill billFor(const std::string& id, const std::string& type, const model::User& counterParty,
                   std::vector<model::Purchase> lines = {}) {
    auto b = billOf(type, std::move(lines), id);
    // The counter-party goes in this field for "cost" bills as well as for "sale" bills.
    b.customer = counterParty;
    return b;
}

std::vector<std::string> billIds(const std::vector<model::Bill>& bills) {
    std::vector<std::string> ids;
    // A bill without an id shows up as "?" in the comparison instead of throwing.
    for (const auto& b : bills) ids.push_back(b.billId.value_or("?"));
    return ids;
}

class LedgerEditorStateTest : public StockStoreTest<ledger::LedgerBoxes> {
protected:
    LedgerEditorStateTest() { boxes_.wares.put("A", ware("A", {}, 10)); }

    // Returns the very pointer put in the box, so a test can later tell by address whether the
    // stored account was replaced. The account must have an id.
    std::shared_ptr<const model::Ledger> store(model::Ledger ledger) {
        auto record = std::make_shared<const model::Ledger>(std::move(ledger));
        boxes_.ledgers.put(*record->ledgerId, record);
        return record;
    }
    // Puts the bill straight in its box, without a saver, so the stock of its wares does not move.
    void store(const model::Bill& b) { boxes_.bills.put(*b.billId, std::make_shared<const model::Bill>(b)); }

    // A null account opens a new one, with the given type if there is one.
    LedgerEditorState open(std::shared_ptr<const model::Ledger> ledger, std::optional<std::string> type = {}) {
        return LedgerEditorState(boxes_, std::move(ledger), std::move(type));
    }

    const model::User ali = person("c1", "Ali");
    const model::User sara = person("c2", "Sara");
};

}  // namespace

// A bill edited in the bill list after the account was saved stays as
// edited; a bill of older data kept only in the account is handed to the bill
// box; the stored account itself keeps its copies until a save.
TEST_F(LedgerEditorStateTest, OpeningMovesOnlyMissingBillsAndShowsTheBillBoxVersions) {
    auto account_ = account("customer", {line("A", 1)}, "l1", ali);
    // The account's copy of "held" has quantity 1, while the bill box gets a version with 7 below;
    // "older" is in the account alone.
    account_.bills = {billFor("held", "sale", ali, {line("A", 1)}), billFor("older", "sale", ali)};
    const auto stored = store(account_);
    store(billFor("held", "sale", ali, {line("A", 7)}));  // edited since
    store(billFor("other", "sale", sara));
    store(billFor("bought", "cost", ali));

    const auto state = open(stored);
    EXPECT_FALSE(state.openingError());
    // "other" belongs to Sara and "bought" is a cost bill, so neither shows in Ali's customer
    // account.
    EXPECT_EQ(billIds(state.working().bills.value()), (std::vector<std::string>{"held", "older"}));
    EXPECT_EQ((*state.working().bills)[0].purchases->at(0).quantity, Number(7));
    EXPECT_EQ((*boxes_.bills.get("held")->purchases)[0].quantity, Number(7));
    EXPECT_TRUE(boxes_.bills.containsKey("older"));
    // The same pointer as before: opening stored no new version of the account.
    EXPECT_EQ(boxes_.ledgers.get("l1"), stored);
    EXPECT_EQ(stored->bills->size(), 2u);
    EXPECT_TRUE(state.didUpdateData());  // its copy of "held" is out of date: a save refreshes it
}

TEST_F(LedgerEditorStateTest, AFailedMoveKeepsTheAccountsOwnBills) {
    auto account_ = account("customer", {}, "l1", ali);
    account_.bills = {billFor("older", "sale", ali)};
    const auto stored = store(account_);
    // The first write fails, which is the one that moves "older" to the bill box. Opening does not
    // throw; it keeps the error for openingError().
    fs_.failOn("writeAll", 1);
    const auto state = open(stored);
    EXPECT_TRUE(state.openingError());
    // The bill still shows from the account's own copy, though the box did not take it.
    EXPECT_EQ(billIds(*state.working().bills), (std::vector<std::string>{"older"}));
    EXPECT_FALSE(boxes_.bills.containsKey("older"));
}

// One account per counter-party and type; the account's own counter-party is
// never a duplicate of itself.
TEST_F(LedgerEditorStateTest, DuplicateCounterPartyIsRefusedAtChoiceTypeChangeAndSave) {
    const auto alisAccount = store(account("customer", {}, "l1", ali));

    auto fresh = open(nullptr, "customer");
    EXPECT_EQ(fresh.setCounterParty(shared(ali)), Change::duplicate);
    // A refused choice leaves the counter-party as it was, here unset.
    EXPECT_EQ(fresh.counterParty(), nullptr);
    EXPECT_EQ(fresh.setType("supplier"), Change::done);
    // Ali has a customer account but no supplier account, so he is free here; going back to
    // "customer" would clash, and the type stays "supplier".
    EXPECT_EQ(fresh.setCounterParty(shared(ali)), Change::done);
    EXPECT_EQ(fresh.setType("customer"), Change::duplicate);
    EXPECT_EQ(fresh.ledgerType(), "supplier");

    auto own = open(alisAccount);
    EXPECT_EQ(own.setCounterParty(shared(ali)), Change::done);
    EXPECT_EQ(own.setType("customer"), Change::done);
    EXPECT_EQ(own.save(), Outcome::saved);

    // Another account for Sara made while this one was open.
    auto late = open(nullptr, "customer");
    // Sara is free at this moment. The account stored next makes her a duplicate, which the check
    // repeated at save finds.
    ASSERT_EQ(late.setCounterParty(shared(sara)), Change::done);
    store(account("customer", {}, "l2", sara));
    EXPECT_EQ(late.save(), Outcome::duplicate);
    // Ali's account and the late one for Sara; the refused save added none.
    EXPECT_EQ(boxes_.ledgers.length(), 2u);
}

TEST_F(LedgerEditorStateTest, TypeChangeShowsTheBillsOfTheNewTypeAndMovesStockBothWays) {
    store(billFor("sold", "sale", ali));
    store(billFor("bought", "cost", ali));
    auto untyped = billFor("untyped", "sale", ali);
    // A bill without a type counts as a sale, so it shows in the customer account beside "sold".
    untyped.type.reset();
    store(untyped);
    auto state = open(nullptr, "customer");
    ASSERT_EQ(state.setCounterParty(shared(ali)), Change::done);
    EXPECT_EQ(billIds(state.bills()), (std::vector<std::string>{"sold", "untyped"}));
    state.addPickedLines({line("A", 5)});
    ASSERT_EQ(state.save(), Outcome::saved);
    // 10 less the 5 sold.
    EXPECT_EQ(stock("A"), Number(5));

    // opened() is the account as last saved, so this editor starts from the stored sale.
    auto reopened = open(state.opened());
    ASSERT_EQ(reopened.setType("supplier"), Change::done);
    EXPECT_EQ(billIds(reopened.bills()), (std::vector<std::string>{"bought"}));
    EXPECT_TRUE(reopened.isCost());
    ASSERT_EQ(reopened.save(), Outcome::saved);
    // From 5, giving back the sale makes 10 and buying the same 5 makes 15.
    EXPECT_EQ(stock("A"), Number(15));  // the sale undone, the purchase applied
    EXPECT_EQ(boxes_.ledgers.get(*state.opened()->ledgerId)->type, "supplier");
}

// The route's type is the account's type; the opening moment is kept by
// every later save, and a second save stores the same account again.
TEST_F(LedgerEditorStateTest, SavesOnceUnderOneIdWithItsOpeningDate) {
    auto state = open(nullptr, "supplier");
    // Without a counter-party the save is refused and nothing is stored.
    EXPECT_EQ(state.save(), Outcome::noCounterParty);
    EXPECT_EQ(boxes_.ledgers.length(), 0u);
    // Taken before the first save, to show that saving does not move the opening date.
    const model::DateTime opened = state.ledgerDate();
    ASSERT_EQ(state.setCounterParty(shared(sara)), Change::done);
    state.addPickedLines({line("A", 2)});
    ASSERT_EQ(state.save(), Outcome::saved);
    const auto first = state.opened();
    EXPECT_EQ(first->type, "supplier");
    EXPECT_EQ(first->ledgerDate, opened);
    // The saved account becomes the new base for comparison.
    EXPECT_FALSE(state.didUpdateData());

    state.addPickedLines({line("A", 1)});
    ASSERT_EQ(state.save(), Outcome::saved);
    EXPECT_EQ(boxes_.ledgers.length(), 1u);
    EXPECT_EQ(state.opened()->ledgerId, first->ledgerId);
    EXPECT_EQ(state.opened()->ledgerDate, opened);
    // Stock moves by the difference from the last save: 10 and 2 make 12, and the added 1 makes
    // 13. Applying the whole line of 3 again would give 15.
    EXPECT_EQ(stock("A"), Number(13));
}

TEST_F(LedgerEditorStateTest, AFailedSaveLeavesTheEditorAndTheStoreAsTheyWere) {
    const auto stored = store(account("customer", {line("A", 1)}, "l1", ali));
    auto state = open(stored);
    state.addPickedLines({line("A", 2)});
    fs_.failOn("writeAll", 2);  // a write inside the commit of the account and its stock
    EXPECT_ANY_THROW(state.save());
    // The stock is undone along with the account, so no half of the commit remains.
    EXPECT_EQ(stock("A"), Number(10));
    EXPECT_EQ(boxes_.ledgers.get("l1"), stored);
    EXPECT_EQ(state.opened(), stored);
    // The stored 1 and the picked 2 are still joined in one line, so the user's edit is not lost
    // and can be saved later.
    EXPECT_EQ(state.lines().at(0).quantity, Number(3));
    EXPECT_TRUE(state.didUpdateData());
}

TEST_F(LedgerEditorStateTest, ChangeTest) {
    auto withDue = account("customer", {line("A", 1)}, "l1", ali);
    withDue.dueDate = day(2024, 5, 1);
    const auto stored = store(withDue);

    struct Case {
        const char* name;
        std::function<void(LedgerEditorState&)> edit;
        bool changed;
    };
    // Due dates are compared by day: 3'600'000'000 microseconds are one hour and make no change,
    // while the next day does. Picking more of a ware already in the account also counts, though
    // the number of lines stays the same.
    const Case cases[] = {
        {"stored, untouched", [](LedgerEditorState&) {}, false},
        {"due date later the same day", [](LedgerEditorState& s) { s.setDueDate({s.dueDate()->micros + 3'600'000'000, false}); }, false},
        {"due date another day", [](LedgerEditorState& s) { s.setDueDate(day(2024, 5, 2)); }, true},
        {"a line more", [](LedgerEditorState& s) { s.addPickedLines({line("B", 1)}); }, true},
        {"a line's quantity", [](LedgerEditorState& s) { s.addPickedLines({line("A", 1)}); }, true},
        {"a payment", [](LedgerEditorState& s) { s.addPayment({}); }, true},
        {"counter-party removed", [](LedgerEditorState& s) { s.setCounterParty(nullptr); }, true},
        {"type", [](LedgerEditorState& s) { s.setType("supplier"); }, true},
    };
    for (const auto& c : cases) {
        // A new editor for each case, so one edit cannot affect the next.
        auto state = open(stored);
        c.edit(state);
        EXPECT_EQ(state.didUpdateData(), c.changed) << c.name;
    }

    auto fresh = open(nullptr);
    EXPECT_FALSE(fresh.didUpdateData());
    fresh.setType("supplier");
    // On a new account a type alone is not yet worth saving; a counter-party is.
    EXPECT_FALSE(fresh.didUpdateData());
    fresh.setCounterParty(shared(sara));
    EXPECT_TRUE(fresh.didUpdateData());
}

// A bill the bill editor saved joins the account only when it is of this
// counter-party and this kind of account; one already shown is replaced.
TEST_F(LedgerEditorStateTest, ReturnedBillsJoinOnlyTheirOwnAccount) {
    auto state = open(nullptr, "customer");
    ASSERT_EQ(state.setCounterParty(shared(ali)), Change::done);
    EXPECT_TRUE(state.addBill(billFor("b1", "sale", ali, {line("A", 1)})));
    EXPECT_TRUE(state.addBill(billFor("b1", "sale", ali, {line("A", 4)})));
    EXPECT_FALSE(state.addBill(billFor("b2", "sale", sara)));
    EXPECT_FALSE(state.addBill(billFor("b3", "cost", ali)));
    // The second "b1" took the place of the first, so there is one bill and its quantity is 4, not
    // 1; the two refused bills left no trace.
    ASSERT_EQ(billIds(state.bills()), (std::vector<std::string>{"b1"}));
    EXPECT_EQ(state.bills()[0].purchases->at(0).quantity, Number(4));
}
