#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QTemporaryDir>

#include "app/provider/state_holder.h"
#include "model/record_adapters.h"
#include "services/box_names.h"
#include "services/shop_data.h"
#include "../support/shared_store.h"

// Counts the changes a holder reports.
class ChangeCounter {
public:
    explicit ChangeCounter(app::StateHolder& holder) {
        QObject::connect(&holder, &app::StateHolder::changed, [this] { ++count_; });
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

// The wares of the store's ware box as they are now, ready for the holders.
inline services::WareIndex storedWares() {
    return services::WareIndex(services::Boxes(dorv::Dorv()).box(services::kWareBox));
}

// The shop and ware boxes, open in a folder of their own for each test.
class HolderStore : public ::testing::Test {
protected:
    void SetUp() override {
        shared_store::registerRecordAdapters();
        ASSERT_TRUE(dir_.isValid());
        shops_ = openShops();
        settings_.emplace(services::Boxes(dorv::Dorv()).box(services::kShopBox));
        wares_ = dorv::Dorv().openBox<model::Ware>(services::box_names::kWares, folder());
    }
    void TearDown() override {
        settings_.reset();
        shops_.impl().close();
        wares_.impl().close();
    }

    // Closes the shop box and opens it again, so what is read comes from the file.
    void reopenShops() {
        shops_.impl().close();
        shops_ = openShops();
        // In the same place, so that a holder given it writes to the box open now.
        settings_.emplace(services::Boxes(dorv::Dorv()).box(services::kShopBox));
    }
    // The shop settings over the shop box open now.
    services::ShopSettings* settings() { return &*settings_; }

    dorv::Box<model::Shop> shops_;
    dorv::Box<model::Ware> wares_;

private:
    std::optional<services::ShopSettings> settings_;
    std::string folder() const { return dir_.path().toStdString(); }
    dorv::Box<model::Shop> openShops() {
        return dorv::Dorv().openBox<model::Shop>(services::box_names::kShop, folder());
    }

    QTemporaryDir dir_;
};
