/*
 * Checks that saving an account moves ware stock along with it and that both are written together
 * or not at all. LedgerSaver::save takes the edited account and the account as it was when the
 * editor opened, undoes the stock effect of the old lines and applies the new ones. A customer
 * account lowers stock and a supplier account raises it. The tests count from a stock of 10 for
 * pen and ink. LedgerTools is covered for moving bills kept inside an account to the bill box.
 */
#include <gtest/gtest.h>

#include "ledger_fixtures.h"
#include "screens/bill_screen/stock_store.h"
#include "screens/ledger_screen/services/ledger_saver.h"
#include "screens/ledger_screen/services/ledger_tools.h"

using namespace ledger_fixtures;
using ledger::LedgerSaver;
using ledger::LedgerTools;
using model::Number;

using LedgerSaverTest = StockStoreTest<ledger::LedgerBoxes>;

TEST_F(LedgerSaverTest, SavesStockThenTheAccountAndEditsFromTheStoredAccount) {
    LedgerSaver saver(boxes_);
    auto fresh = account("customer", {line("pen", 3)});
    // With id and date removed, the saver has to supply both, as for a newly made account.
    fresh.ledgerId.reset();
    fresh.ledgerDate.reset();
    const auto first = saver.save(fresh, std::nullopt);
    ASSERT_TRUE(first.ledger->ledgerId);
    EXPECT_EQ(first.waresWritten, 1u);
    EXPECT_EQ(stock("pen"), Number(7));
    // Compares pointers: the returned record is the one in the box, not a copy of it.
    EXPECT_EQ(boxes_.ledgers.get(*first.ledger->ledgerId), first.ledger);
    ASSERT_TRUE(first.ledger->ledgerDate && first.ledger->modifiedDate);

    // Ticked done elsewhere after the editor opened it.
    const auto opened = *first.ledger;
    // The copy held in opened is now out of date. Saving from it must not wipe the done mark and
    // the description that were stored in the meantime.
    auto done = std::make_shared<model::Ledger>(opened);
    done->isDone = true, done->description = "kept";
    boxes_.ledgers.put(*opened.ledgerId, done);

    auto edited = opened;
    edited.purchases = {line("ink", 2)};
    edited.type = "supplier";
    edited.ledgerDate = day(2030, 1, 1);
    const auto second = saver.save(edited, opened);
    // Two wares change although the new account has one line: pen goes back from 7 to 10, and ink
    // rises from 10 to 12 because the type is now supplier.
    EXPECT_EQ(second.waresWritten, 2u);
    EXPECT_EQ(stock("pen"), Number(10));  // the sale undone
    EXPECT_EQ(stock("ink"), Number(12));  // bought
    const auto stored = boxes_.ledgers.get(*opened.ledgerId);
    EXPECT_EQ(stored->isDone, true);
    EXPECT_EQ(stored->description, "kept");
    EXPECT_EQ(stored->type, "supplier");
    EXPECT_EQ(stored->ledgerDate, opened.ledgerDate);  // set once, when the account was made
    EXPECT_GE(stored->modifiedDate->micros, opened.modifiedDate->micros);
}

// The second operator's save stamps the added line only. The line and the payment already stored
// keep the name from the first save.
TEST_F(LedgerSaverTest, LinesAndPaymentsNameTheOperatorWhoFirstSavedThem) {
    model::Payment cash;
    cash.method = "cash", cash.amount = 500, cash.paymentId = "p1", cash.deliveryDate = model::now();
    auto fresh = account("customer", {line("pen", 3)});
    fresh.payments = {cash};
    LedgerSaver(boxes_, "sara").save(fresh, std::nullopt);

    const auto opened = *boxes_.ledgers.get("l1");
    auto edited = opened;
    edited.purchases->push_back(line("ink", 1));
    LedgerSaver(boxes_, "omid").save(edited, opened);
    const auto stored = boxes_.ledgers.get("l1");
    EXPECT_EQ((*stored->purchases)[0].userName, "sara");
    EXPECT_EQ((*stored->purchases)[1].userName, "omid");
    EXPECT_EQ((*stored->payments)[0].userName, "sara");
}

// The account and its stock are one commit: whichever of its writes fails,
// the save leaves every ware and the account as they were, in memory and in
// the files.
TEST_F(LedgerSaverTest, AFailedCommitMovesNoStock) {
    LedgerSaver(boxes_).save(account("customer", {line("pen", 3)}), std::nullopt);
    const auto opened = *boxes_.ledgers.get("l1");
    auto edited = opened;
    // Saved, this takes pen from 7 to 5, since the old 3 return before 5 are taken, and ink from
    // 10 to 9. Several records change, so there are several writes that can fail halfway.
    edited.purchases = {line("pen", 5), line("ink", 1)};
    const int failed = failEachWriteUntilSaved([&] { LedgerSaver(boxes_).save(edited, opened); }, [&] {
        EXPECT_EQ(stock("pen"), Number(7));
        EXPECT_EQ(stock("ink"), Number(10));
        EXPECT_EQ((*boxes_.ledgers.get("l1")->purchases)[0].quantity, Number(3));
    });
    // Guards the test itself: with no failed write, the checks inside the callback would not have
    // run.
    EXPECT_GT(failed, 0);
    EXPECT_EQ(stock("pen"), Number(5));
    EXPECT_EQ(stock("ink"), Number(9));
}

// An account with no customer and one with the default user are refused alike. Both throw before
// anything is written, so stock stays at 10 and the box stays empty.
TEST_F(LedgerSaverTest, RefusesAnAccountWithoutCounterParty) {
    LedgerSaver saver(boxes_);
    auto nobody = account("customer", {line("pen", 3)});
    nobody.customer.reset();
    auto unknown = account("customer", {line("pen", 3)});
    unknown.customer = model::User::getDefaultUser();
    EXPECT_THROW(saver.save(nobody, std::nullopt), ledger::LedgerSaveError);
    EXPECT_THROW(saver.save(unknown, std::nullopt), ledger::LedgerSaveError);
    EXPECT_EQ(stock("pen"), Number(10));
    EXPECT_EQ(boxes_.ledgers.length(), 0u);
}

TEST_F(LedgerSaverTest, OnlyBillsTheBillBoxLacksAreMoved) {
    auto newer = billOf("sale", {line("pen", 9)}, "held");
    boxes_.bills.put("held", std::make_shared<const model::Bill>(newer));
    const auto held = boxes_.bills.get("held");
    auto noId = billOf("sale", {}, "");
    // Two of these share the id older. The first one wins, so the stored type is sale and not
    // cost.
    const std::vector<model::Bill> kept{billOf("sale", {line("pen", 1)}, "held"), billOf("sale", {}, "older"),
                                        billOf("cost", {}, "older"), noId};

    EXPECT_EQ(LedgerTools::moveLedgerBillsToBillList(boxes_.bills, kept), 1u);
    EXPECT_EQ(boxes_.bills.get("held"), held);  // the newer bill stays
    EXPECT_EQ(boxes_.bills.get("older")->type, "sale");
    EXPECT_EQ(boxes_.bills.length(), 2u);
    // A second run finds nothing left to move, so the step can be repeated without harm.
    EXPECT_EQ(LedgerTools::moveLedgerBillsToBillList(boxes_.bills, kept), 0u);

    // When the write fails, neither of the two new bills may remain in the box, so the length is
    // still 2.
    fs_.failOn("writeAll", 1);
    EXPECT_ANY_THROW(LedgerTools::moveLedgerBillsToBillList(boxes_.bills, {billOf("sale", {}, "a"), billOf("sale", {}, "b")}));
    EXPECT_EQ(boxes_.bills.length(), 2u);
}
