#include "dorv/key_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

using dorv::Key;
using dorv::KeyLess;
using dorv::KeyTable;

namespace {

struct Keyed {
    explicit Keyed(Key k) : key(std::move(k)) {}
    Key key;
};

// Runs random inserts and erases over a pool of keys against an ordered map
// and checks after every step that each pooled key is found exactly when the
// map holds it, and found as the very object inserted.
void runAgainstOracle(const std::vector<Key>& pool, int steps, uint32_t seed) {
    KeyTable<Keyed> table;
    std::deque<Keyed> objects;  // never move
    std::map<Key, Keyed*, KeyLess> oracle;
    std::mt19937 rng(seed);
    for (int step = 0; step < steps; ++step) {
        const Key& key = pool[rng() % pool.size()];
        if (rng() % 5 < 3) {
            if (!oracle.count(key)) {
                table.insert(&objects.emplace_back(key));
                oracle[key] = &objects.back();
            }
        } else {
            ASSERT_EQ(table.erase(key), oracle.erase(key) == 1) << "step " << step;
        }
        ASSERT_EQ(table.size(), oracle.size()) << "step " << step;
        for (const Key& probe : pool) {
            const auto it = oracle.find(probe);
            ASSERT_EQ(table.find(probe), it == oracle.end() ? nullptr : it->second)
                << "\"" << probe.toString() << "\" at step " << step;
        }
    }
}

}  // namespace

TEST(KeyTable, LookupsMatchAMapThroughInsertsAndErases) {
    // At most 14 keys live at once keep the first 16 slots crowded, so that
    // runs wrap past the end and erasing closes gaps across it.
    const std::vector<Key> few{0, 1 << 20, 2 << 20, 3 << 20, 4 << 20, 5 << 20, 6 << 20,
                               "", "a", "b", "ab", "ba", "\u06F1", "x"};
    runAgainstOracle(few, 4000, 1);

    // Many keys: the table grows through several sizes while keys go and come.
    std::vector<Key> many;
    for (int i = 0; i < 300; ++i) many.emplace_back(int64_t{i} * 4096);
    for (int i = 0; i < 300; ++i) many.emplace_back("1702650000" + std::to_string(i));
    runAgainstOracle(many, 3000, 2);
}

TEST(KeyTable, ClearEmptiesAndTheTableFillsAgain) {
    std::deque<Keyed> objects;
    KeyTable<Keyed> table;
    for (int i = 0; i < 100; ++i) table.insert(&objects.emplace_back(i));
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find(5), nullptr);
    EXPECT_FALSE(table.erase(5));
    table.insert(&objects[5]);
    EXPECT_EQ(table.find(5), &objects[5]);
}
