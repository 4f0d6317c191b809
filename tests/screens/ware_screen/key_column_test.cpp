#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "screens/ware_screen/services/key_column.h"

using ware::KeyColumn;

namespace {

// Integers first, then texts by UTF-16 units: U+1F600 (a surrogate pair,
// F0 in UTF-8) comes before U+FB01 (EF in UTF-8), against the byte order.
std::vector<dorv::Key> mixedKeys() {
    return {dorv::Key(42), dorv::Key(0), dorv::Key(7), dorv::Key("ware-10"), dorv::Key("ware-2"), dorv::Key(""),
            dorv::Key("ab"), dorv::Key("a"), dorv::Key("\xef\xac\x81"), dorv::Key("\xf0\x9f\x98\x80")};
}

std::vector<dorv::Key> placedInOrder(KeyColumn& column, std::vector<dorv::Key> keys) {
    std::vector<dorv::Key> order;
    for (const auto& key : keys) {
        const std::size_t at = column.lowerBound(key);
        EXPECT_FALSE(column.holds(at, key));
        column.insert(at, key);
        order.insert(order.begin() + std::ptrdiff_t(at), key);
    }
    return order;
}

}  // namespace

TEST(KeyColumn, placesKeysInTheBoxOrder) {
    std::vector<dorv::Key> keys = mixedKeys();
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    KeyColumn column;
    const std::vector<dorv::Key> order = placedInOrder(column, keys);
    std::vector<dorv::Key> expected = mixedKeys();
    std::sort(expected.begin(), expected.end(), dorv::KeyLess());
    EXPECT_EQ(order, expected);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(column.holds(column.lowerBound(expected[i]), expected[i]));
}

TEST(KeyColumn, erasedKeysAreGoneAndTheRestStayFound) {
    KeyColumn column;
    std::vector<dorv::Key> sorted = mixedKeys();
    std::sort(sorted.begin(), sorted.end(), dorv::KeyLess());
    for (const auto& key : sorted) column.push_back(key);
    for (const dorv::Key& gone : {dorv::Key(7), dorv::Key("ab"), dorv::Key("\xf0\x9f\x98\x80")}) {
        column.erase(column.lowerBound(gone));
        sorted.erase(std::find(sorted.begin(), sorted.end(), gone));
        EXPECT_FALSE(column.holds(column.lowerBound(gone), gone));
    }
    ASSERT_EQ(column.size(), sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(column.lowerBound(sorted[i]), i);
    // Put back after the erase: found at its place again.
    column.insert(column.lowerBound(dorv::Key("ab")), dorv::Key("ab"));
    EXPECT_TRUE(column.holds(column.lowerBound(dorv::Key("ab")), dorv::Key("ab")));
    EXPECT_FALSE(column.holds(column.lowerBound(dorv::Key("abc")), dorv::Key("abc")));
}
