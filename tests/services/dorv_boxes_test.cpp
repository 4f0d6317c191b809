/*
 * Fills a real box in a temporary folder with four wares and checks the groups and tags that
 * DorvBoxes gathers from it. Its static queries are handed no box, so the wares box is opened
 * before the first of them is called.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/record_adapters.h"
#include "services/box_names.h"
#include "services/dorv_boxes.h"

using namespace model;
using services::DorvBoxes;

namespace {

std::shared_ptr<const Ware> ware(const std::string& id, const std::string& group,
                                 std::optional<std::vector<std::string>> tags) {
    Ware w;
    w.wareName = id, w.unit = "", w.category = group, w.cost = 0, w.sale = 0, w.quantity = 0, w.date = now();
    w.wareID = id;
    w.tags = std::move(tags);
    return std::make_shared<const Ware>(std::move(w));
}

}  // namespace

TEST(DorvBoxes, GroupsAndTagsInKeyOrderEachOnce) {
    const auto dir = std::filesystem::temp_directory_path() / ("dorv-boxes-" + std::to_string(::getpid()));
    registerRecordAdapters(dorv::Dorv());
    auto wares = dorv::Dorv().openBox<Ware>(services::box_names::kWares, dir.string());
    EXPECT_TRUE(DorvBoxes::getGroupWares().empty());
    wares.put("a", ware("a", "A", std::vector<std::string>{"x", "y"}));
    wares.put("b", ware("b", "B", std::nullopt));
    wares.put("c", ware("c", "A", std::vector<std::string>{"y", "z"}));
    // d has an empty tag list and b has none: neither adds a tag, yet their groups C and B still
    // count.
    wares.put("d", ware("d", "C", std::vector<std::string>{}));
    EXPECT_EQ(DorvBoxes::getGroupWares(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(DorvBoxes::getAllWaresTags(), (std::vector<std::string>{"x", "y", "z"}));
    // The box is closed before its folder is deleted from under it.
    wares.impl().close();
    std::filesystem::remove_all(dir);
}
