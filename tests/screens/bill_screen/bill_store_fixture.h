#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "bill_fixtures.h"
#include "dorv/dorv_impl.h"
#include "dorv/fault_file_system.h"
#include "model/record_adapters.h"
#include "screens/bill_screen/services/bill_boxes.h"

// "ware_db" and "bill_db" in a folder of their own, over a file layer that
// can be told to fail, with 10 pens and 10 inks in stock.
class BillStoreTest : public ::testing::Test {
protected:
    BillStoreTest() {
        boxes_.wares.put("pen", bill_fixtures::ware("pen", {}, 10));
        boxes_.wares.put("ink", bill_fixtures::ware("ink", {}, 10));
    }

    dorv::DorvImpl& openedRoot() {
        root_.init(executor_, &fs_);
        model::registerRecordAdapters(root_);
        root_.openBox<model::Ware>("ware_db", folder_.path().toStdString());
        root_.openBox<model::Bill>("bill_db", folder_.path().toStdString());
        return root_;
    }

    model::Number stock(const std::string& key) const { return *boxes_.wares.get(key)->quantity; }

    QTemporaryDir folder_;
    std::shared_ptr<dorv::ManualExecutor> executor_ = std::make_shared<dorv::ManualExecutor>();
    dorv::test::FaultFileSystem fs_{dorv::FileSystem::native()};
    dorv::DorvImpl root_;
    bills::BillBoxes boxes_ = bills::BillBoxes::of(services::Boxes(openedRoot()));
};

