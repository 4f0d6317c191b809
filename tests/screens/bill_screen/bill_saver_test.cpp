#include <gtest/gtest.h>

#include "bill_fixtures.h"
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

TEST_F(BillSaverTest, AFailingBillWritePutsTheStockBack) {
    BillSaver saver(boxes_);
    saver.save(billOf("sale", {line("pen", 3)}), std::nullopt);
    const auto opened = *boxes_.bills.get("b1");
    auto edited = opened;
    edited.purchases = {line("pen", 5), line("ink", 1)};
    const auto storedPen = boxes_.wares.get("pen");

    fs_.failOn("writeAll", 2);  // the wares' batch goes through, the bill does not
    EXPECT_ANY_THROW(saver.save(edited, opened));
    EXPECT_EQ(stock("pen"), Number(7));
    EXPECT_EQ(stock("ink"), Number(10));
    EXPECT_EQ(boxes_.wares.get("pen"), storedPen);
    EXPECT_EQ((*boxes_.bills.get("b1")->purchases)[0].quantity, Number(3));

    // What the file holds after a restart agrees.
    root_.box<model::Ware>("ware_db").impl().close();
    const auto wares = root_.openBox<model::Ware>("ware_db", folder_.path().toStdString());
    EXPECT_EQ(*wares.get("pen")->quantity, Number(7));
    EXPECT_EQ(*wares.get("ink")->quantity, Number(10));
}

TEST_F(BillSaverTest, AFailingStockWriteStoresNothing) {
    BillSaver saver(boxes_);
    fs_.failOn("writeAll", 1);
    EXPECT_ANY_THROW(saver.save(billOf("sale", {line("pen", 3)}), std::nullopt));
    EXPECT_EQ(stock("pen"), Number(10));
    EXPECT_EQ(boxes_.bills.length(), 0u);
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
