#include <gtest/gtest.h>

#include "bill_fixtures.h"
#include "screens/analytics_screen/services/analytics_figures.h"
#include "screens/bill_screen/services/bill_saver.h"
#include "stock_store.h"

using namespace bill_fixtures;
using bill::BillSaver;
using model::Number;
using BillSaverTest = StockStoreTest<bill::BillBoxes>;

TEST_F(BillSaverTest, SavesStockThenTheBillAndEditsFromTheStoredBill) {
    BillSaver saver(boxes_);
    const auto first = saver.save(billOf("sale", {line("pen", 3)}), std::nullopt);
    EXPECT_EQ(first.waresWritten, 1u);
    EXPECT_EQ(stock("pen"), Number(7));
    EXPECT_EQ(boxes_.bills.get("b1"), first.bill);

    // Marked done elsewhere after the editor opened it.
    const auto opened = *boxes_.bills.get("b1");
    auto done = std::make_shared<model::Bill>(opened);
    done->isDone = true, done->inUseId = "device-2";
    boxes_.bills.put("b1", done);

    auto edited = opened;
    edited.purchases = {line("ink", 2)};
    edited.type = "cost";
    const auto second = saver.save(edited, opened);
    EXPECT_EQ(second.waresWritten, 2u);
    EXPECT_EQ(stock("pen"), Number(10));  // the sale undone
    EXPECT_EQ(stock("ink"), Number(12));  // bought
    const auto stored = boxes_.bills.get("b1");
    EXPECT_EQ(stored->isDone, true);
    EXPECT_EQ(stored->inUseId, "device-2");
    EXPECT_EQ(stored->type, "cost");
}

TEST_F(BillSaverTest, SavesFindTheWaresAsStoredAfterWritesFromElsewhere) {
    BillSaver saver(boxes_);
    saver.save(billOf("sale", {line("pen", 1)}, "a"), std::nullopt);
    // Written by the ware pages between two saves: a new pen, and the ink
    // renamed to a pen.
    boxes_.wares.put("pen-2", ware("pen", {}, 5));
    boxes_.wares.put("ink", ware("pen", {}, 10));
    saver.save(billOf("sale", {line("pen", 1)}, "b"), std::nullopt);
    EXPECT_EQ(stock("pen"), Number(8));
    EXPECT_EQ(stock("pen-2"), Number(4));
    EXPECT_EQ(stock("ink"), Number(9));
    // The next save follows the stock the last one moved.
    saver.save(billOf("sale", {line("pen", 2)}, "c"), std::nullopt);
    EXPECT_EQ(stock("pen"), Number(6));
    EXPECT_EQ(stock("pen-2"), Number(2));
}

TEST_F(BillSaverTest, ABillGoneMeanwhileIsUndoneFromTheOpenedCopy) {
    BillSaver saver(boxes_);
    saver.save(billOf("sale", {line("pen", 3)}), std::nullopt);
    const auto opened = *boxes_.bills.get("b1");
    boxes_.bills.remove("b1");  // deleting a bill leaves its stock moved
    auto edited = opened;
    edited.purchases = {line("pen", 4)};
    saver.save(edited, opened);
    EXPECT_EQ(stock("pen"), Number(6));
}

// The bill and its stock are one commit: whichever of its writes fails, the
// save leaves every ware and the bill as they were, in memory and in the
// files, and the same save goes through once the writes do.
TEST_F(BillSaverTest, AFailedCommitMovesNoStock) {
    BillSaver(boxes_).save(billOf("sale", {line("pen", 3)}), std::nullopt);
    const auto opened = *boxes_.bills.get("b1");
    auto edited = opened;
    edited.purchases = {line("pen", 5), line("ink", 1)};
    const int failed = failEachWriteUntilSaved([&] { BillSaver(boxes_).save(edited, opened); }, [&] {
        EXPECT_EQ(stock("pen"), Number(7));
        EXPECT_EQ(stock("ink"), Number(10));
        EXPECT_EQ((*boxes_.bills.get("b1")->purchases)[0].quantity, Number(3));
    });
    EXPECT_GT(failed, 0);
    EXPECT_EQ(stock("pen"), Number(5));
    EXPECT_EQ(stock("ink"), Number(9));
}

TEST_F(BillSaverTest, RefusesABillWithoutCounterPartyOrId) {
    BillSaver saver(boxes_);
    auto nobody = billOf("sale", {line("pen", 3)});
    nobody.customer.reset();
    auto noId = billOf("sale", {line("pen", 3)});
    noId.billId.reset();
    EXPECT_THROW(saver.save(nobody, std::nullopt), bill::BillSaveError);
    EXPECT_THROW(saver.save(noId, std::nullopt), bill::BillSaveError);
    EXPECT_EQ(stock("pen"), Number(10));
    EXPECT_EQ(boxes_.bills.length(), 0u);
}

// Two operators sell; the per-operator pie, read from the stored bills,
// gives each their own slice. A later edit by the other operator keeps who
// made each line and payment and credits only what it adds.
TEST_F(BillSaverTest, EachOperatorsSalesReachThePie) {
    model::Payment cash;
    cash.method = "cash", cash.amount = 8000, cash.paymentId = "p1", cash.deliveryDate = model::now();
    auto first = billOf("sale", {line("pen", 2, {}, 83000)}, "b1");
    BillSaver(boxes_, "sara").save(first, std::nullopt);
    auto second = billOf("sale", {line("ink", 1, {}, 8000)}, "b2");
    second.payments = {cash};
    BillSaver(boxes_, "omid").save(second, std::nullopt);

    analytics::AnalyticsSnapshot snapshot;
    for (auto& [key, bill] : boxes_.bills.entries()) snapshot.bills.emplace_back(key, bill);
    const auto series = analytics::collectSeries(snapshot);
    const auto pie = analytics::figuresIn(series, analytics::startupRange(series, QDateTime::currentDateTime())).pie;
    ASSERT_EQ(pie.size(), 2u);
    EXPECT_EQ(pie[0].userName, "sara");
    EXPECT_DOUBLE_EQ(pie[0].value, 166000);
    EXPECT_EQ(pie[1].userName, "omid");
    EXPECT_DOUBLE_EQ(pie[1].value, 8000);

    const auto opened = *boxes_.bills.get("b2");
    auto edited = opened;
    edited.purchases->push_back(line("pen", 1));
    BillSaver(boxes_, "sara").save(edited, opened);
    const auto stored = boxes_.bills.get("b2");
    EXPECT_EQ((*stored->purchases)[0].userName, "omid");
    EXPECT_EQ((*stored->purchases)[1].userName, "sara");
    EXPECT_EQ((*stored->payments)[0].userName, "omid");

    // Nobody signed in: the lines stay unnamed, the pie's unknown slice.
    BillSaver(boxes_).save(billOf("sale", {line("pen", 1)}, "b3"), std::nullopt);
    EXPECT_FALSE((*boxes_.bills.get("b3")->purchases)[0].userName);
}
