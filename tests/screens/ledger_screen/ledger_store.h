/*
 * Gives each test fresh ledger boxes in a temporary folder, with a hand-driven executor and a file
 * system that can fail on demand.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "dorv/dorv_impl.h"
#include "dorv/fault_file_system.h"
#include "model/record_adapters.h"
#include "screens/ledger_screen/services/ledger_boxes.h"

// "ware_db", "bill_db" and "credit_db" in a folder of their own, over a file
// layer that can be told to fail.
class LedgerStoreTest : public ::testing::Test {
protected:
    dorv::DorvImpl& openedRoot() {
        root_.init(executor_, &fs_);
        model::registerRecordAdapters(root_);
        const std::string dir = folder_.path().toStdString();
        root_.openBox<model::Ware>("ware_db", dir);
        root_.openBox<model::Bill>("bill_db", dir);
        root_.openBox<model::Ledger>("credit_db", dir);
        return root_;
    }

    // The key must name a stored ware that has a quantity; neither is checked.
    model::Number stock(const std::string& key) const { return *boxes_.wares.get(key)->quantity; }

    // Declaration order matters: the initializer of boxes_ calls openedRoot(), which already uses
    // the folder, executor, file system and root above it.
    QTemporaryDir folder_;
    std::shared_ptr<dorv::ManualExecutor> executor_ = std::make_shared<dorv::ManualExecutor>();
    dorv::test::FaultFileSystem fs_{dorv::FileSystem::native()};
    dorv::DorvImpl root_;
    ledger::LedgerBoxes boxes_ = ledger::LedgerBoxes::of(services::Boxes(openedRoot()));
};
