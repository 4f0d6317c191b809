/*
 * Checks, on files in a temporary folder, the static accessors that reach the shop and notes boxes
 * opened through dorv::Dorv(). Each test closes its box before the fixture removes the folder
 * beneath it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "model/record_adapters.h"
#include "services/box_names.h"
#include "services/dorv_boxes.h"
#include "../support/shared_store.h"

using namespace model;
using services::DorvBoxes;

namespace {

class ShopBox : public ::testing::Test {
protected:
    void SetUp() override {
        shared_store::registerRecordAdapters();
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    dorv::Box<Shop> openShopBox() { return dorv::Dorv().openBox<Shop>(services::box_names::kShop, dir_.string()); }

    // The process id keeps runs side by side apart; tests within one process share the path, so
    // TearDown has to empty it.
    const std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("shop-box-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(ShopBox, TheShopRecordIsAlwaysTheOneAtKeyZero) {
    auto box = openShopBox();
    EXPECT_EQ(DorvBoxes::getShop(), nullptr);

    DorvBoxes::putShop(Shop());
    Shop renamed = *DorvBoxes::getShop();
    renamed.shopName = "بقالی";
    DorvBoxes::putShop(renamed);
    EXPECT_EQ(box.length(), 1u);
    EXPECT_EQ(box.keys(), std::vector<dorv::Key>{dorv::Key(0)});

    // Closing and opening again from the same folder shows that the renamed record was kept on
    // disk.
    box.impl().close();
    box = openShopBox();
    ASSERT_NE(DorvBoxes::getShop(), nullptr);
    EXPECT_EQ(DorvBoxes::getShop()->shopName, "بقالی");
    EXPECT_EQ(box.length(), 1u);
    box.impl().close();
}

TEST_F(ShopBox, NotesAreFoundWhateverTheCaseOfTheirBoxName) {
    auto notes = dorv::Dorv().openBox<NoteDorv>("note_db", dir_.string());
    EXPECT_EQ(DorvBoxes::getNotes().name(), "note_db");
    notes.impl().close();
}
