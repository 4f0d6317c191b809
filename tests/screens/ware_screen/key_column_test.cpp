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

// The ware stored under a key: most under their own id, some under another
// key, whose text the column then keeps itself.
std::shared_ptr<const model::Ware> wareOf(const dorv::Key& key) {
    auto ware = std::make_shared<model::Ware>();
    const bool own = key.isString() && key.asString().size() % 2 == 0;
    ware->wareID = own ? key.asString() : "w-" + key.toString();
    return ware;
}

// The keys placed one by one, and the wares beside them.
std::vector<dorv::Key> placedInOrder(KeyColumn& column, KeyColumn::Wares& wares, std::vector<dorv::Key> keys) {
    std::vector<dorv::Key> order;
    for (const auto& key : keys) {
        const std::size_t at = column.lowerBound(key, wares);
        EXPECT_FALSE(column.holds(at, key, wares));
        const auto ware = wareOf(key);
        column.insert(at, key, *ware);
        wares.insert(wares.begin() + std::ptrdiff_t(at), ware);
        order.insert(order.begin() + std::ptrdiff_t(at), key);
    }
    return order;
}

}  // namespace

TEST(KeyColumn, placesKeysInTheBoxOrder) {
    std::vector<dorv::Key> keys = mixedKeys();
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    KeyColumn column;
    KeyColumn::Wares wares;
    const std::vector<dorv::Key> order = placedInOrder(column, wares, keys);
    std::vector<dorv::Key> expected = mixedKeys();
    std::sort(expected.begin(), expected.end(), dorv::KeyLess());
    EXPECT_EQ(order, expected);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(column.holds(column.lowerBound(expected[i], wares), expected[i], wares));
}

TEST(KeyColumn, erasedKeysAreGoneAndTheRestStayFound) {
    KeyColumn column;
    KeyColumn::Wares wares;
    std::vector<dorv::Key> sorted = mixedKeys();
    std::sort(sorted.begin(), sorted.end(), dorv::KeyLess());
    for (const auto& key : sorted) {
        wares.push_back(wareOf(key));
        column.push_back(key, *wares.back());
    }
    for (const dorv::Key& gone : {dorv::Key(7), dorv::Key("ab"), dorv::Key("\xf0\x9f\x98\x80")}) {
        const std::size_t at = column.lowerBound(gone, wares);
        column.erase(at);
        wares.erase(wares.begin() + std::ptrdiff_t(at));
        sorted.erase(std::find(sorted.begin(), sorted.end(), gone));
        EXPECT_FALSE(column.holds(column.lowerBound(gone, wares), gone, wares));
    }
    ASSERT_EQ(column.size(), sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(column.lowerBound(sorted[i], wares), i);
    // Put back after the erase: found at its place again.
    const dorv::Key ab("ab");
    const std::size_t at = column.lowerBound(ab, wares);
    wares.insert(wares.begin() + std::ptrdiff_t(at), wareOf(ab));
    column.insert(at, ab, *wares[at]);
    EXPECT_TRUE(column.holds(column.lowerBound(ab, wares), ab, wares));
    EXPECT_FALSE(column.holds(column.lowerBound(dorv::Key("abc"), wares), dorv::Key("abc"), wares));
}

// A ware stored anew under its key may carry another id than before: the
// key stays found where it was, whether it was the ware's id or not.
TEST(KeyColumn, aReplacedWareKeepsItsKeyWhateverItsId) {
    KeyColumn column;
    KeyColumn::Wares wares;
    const std::vector<dorv::Key> keys{dorv::Key("aa"), dorv::Key("bb"), dorv::Key("cc")};
    for (const auto& key : keys) {
        wares.push_back(wareOf(key));  // each its own id
        column.push_back(key, *wares.back());
    }
    auto renamed = std::make_shared<model::Ware>();
    renamed->wareID = "zz";
    column.replace(1, keys[1], *renamed);
    wares[1] = renamed;
    auto own = std::make_shared<model::Ware>();
    own->wareID = "bb";
    for (const auto& key : keys) EXPECT_TRUE(column.holds(column.lowerBound(key, wares), key, wares)) << key.toString();
    column.replace(1, keys[1], *own);
    wares[1] = own;
    for (const auto& key : keys) EXPECT_TRUE(column.holds(column.lowerBound(key, wares), key, wares)) << key.toString();
    EXPECT_EQ(column.lowerBound(dorv::Key("bc"), wares), 2u);
}
