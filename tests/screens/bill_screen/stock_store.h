#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "bill_fixtures.h"
#include "dorv/dorv_impl.h"
#include "dorv/fault_file_system.h"
#include "model/ledger.h"
#include "model/record_adapters.h"
#include "services/boxes.h"

// "ware_db", "bill_db" and "credit_db" in a folder of their own, over a file
// layer that can be told to fail, with 10 pens and 10 inks in stock. `Boxes`
// is the set a save is handed (the bill's or the book account's).
template <class Boxes>
class StockStoreTest : public ::testing::Test {
protected:
    StockStoreTest() {
        boxes_.wares.put("pen", bill_fixtures::ware("pen", {}, 10));
        boxes_.wares.put("ink", bill_fixtures::ware("ink", {}, 10));
    }

    dorv::DorvImpl& openedRoot() {
        root_.init(executor_, &fs_);
        model::registerRecordAdapters(root_);
        openBoxes();
        return root_;
    }

    // Fails the first, second, ... file write of `save` in turn until it goes
    // through. After each failure `unchanged` checks the boxes, and again as
    // they read once reopened from the files. Gives how many writes failed.
    int failEachWriteUntilSaved(const std::function<void()>& save, const std::function<void()>& unchanged) {
        int failing = 1;
        for (;; ++failing) {
            SCOPED_TRACE(failing);
            fs_.failOn("writeAll", failing);
            try {
                save();
                break;
            } catch (const std::exception&) {
            }
            unchanged();
            root_.box<model::Ware>("ware_db").impl().close();
            root_.box<model::Bill>("bill_db").impl().close();
            root_.box<model::Ledger>("credit_db").impl().close();
            openBoxes();
            boxes_ = Boxes::of(services::Boxes(root_));
            unchanged();
        }
        fs_.clearFaults();
        return failing - 1;
    }

    void openBoxes() {
        const std::string dir = folder_.path().toStdString();
        root_.openBox<model::Ware>("ware_db", dir);
        root_.openBox<model::Bill>("bill_db", dir);
        root_.openBox<model::Ledger>("credit_db", dir);
    }

    model::Number stock(const std::string& key) const { return *boxes_.wares.get(key)->quantity; }

    QTemporaryDir folder_;
    std::shared_ptr<dorv::ManualExecutor> executor_ = std::make_shared<dorv::ManualExecutor>();
    dorv::test::FaultFileSystem fs_{dorv::FileSystem::native()};
    dorv::DorvImpl root_;
    Boxes boxes_ = Boxes::of(services::Boxes(openedRoot()));
};
