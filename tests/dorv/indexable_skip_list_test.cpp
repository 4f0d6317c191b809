/*
 * Exercises IndexableSkipList as an ordered map that can also be read by position. Small cases pin
 * down order, replacement, removal, range errors, height and moves; larger ones run the list
 * beside a std::map with the same KeyLess and compare every answer. Levels are drawn at random, so
 * the tests assert bounds on the height and not exact values, apart from an empty or cleared list.
 * After changes, checkInvariants() examines the inner links, which lookups alone might not show to
 * be broken. Lists are filled by insert(), tryEmplace() or buildFromSorted(), and must behave
 * alike afterwards.
 */
#include "dorv/indexable_skip_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using dorv::IndexableSkipList;
using dorv::Key;

namespace {

// Walks the list by its iterators, so the result shows the order of the links and not of any
// lookup.
std::vector<Key> keysOf(const IndexableSkipList<int>& list) {
    std::vector<Key> out;
    for (const auto& [k, v] : list) out.push_back(k);
    return out;
}

// Goes through values() and not the entry iterators, so that both ways of walking the list get
// tested.
std::vector<int> valuesOf(const IndexableSkipList<int>& list) {
    std::vector<int> out;
    for (int v : list.values()) out.push_back(v);
    return out;
}

}  // namespace

// An empty list still has height 1, and a lookup by key answers nullptr while a lookup by position
// throws, even for index 0.
TEST(IndexableSkipList, EmptyList) {
    IndexableSkipList<int> list;
    EXPECT_EQ(list.length(), 0u);
    EXPECT_EQ(list.height(), 1);
    EXPECT_EQ(list.find(1), nullptr);
    EXPECT_EQ(list.getNode("a"), nullptr);
    EXPECT_TRUE(list.values().empty());
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_THROW(list.getNodeAt(0), std::out_of_range);
    EXPECT_THROW(list.getNodeAt(-1), std::out_of_range);
    EXPECT_EQ(list.checkInvariants(), "");
}

// Integers come before strings and compare as numbers, so 2 precedes 10. Strings compare by code
// units, so "B" (0x42) precedes "a" (0x61). The keys go in out of order, and each value must
// travel with its key.
TEST(IndexableSkipList, KeyOrderIntegersThenStringsByCodeUnits) {
    IndexableSkipList<int> list;
    EXPECT_EQ(list.insert(10, 1), std::nullopt);
    EXPECT_EQ(list.insert(2, 2), std::nullopt);
    EXPECT_EQ(list.insert("b", 3), std::nullopt);
    EXPECT_EQ(list.insert("B", 4), std::nullopt);
    EXPECT_EQ(list.insert("a", 5), std::nullopt);
    const std::vector<Key> expected{2, 10, "B", "a", "b"};
    EXPECT_EQ(keysOf(list), expected);
    EXPECT_EQ(valuesOf(list), (std::vector<int>{2, 1, 4, 5, 3}));
    ASSERT_EQ(list.length(), 5u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(list.getNodeAt(static_cast<int64_t>(i)).first, expected[i]);
    }
    EXPECT_EQ(list.checkInvariants(), "");
}

// Inserting a present key swaps the value and returns the old one. The entry keeps its place, so
// no new level is drawn and the height stays.
TEST(IndexableSkipList, ReplaceKeepsLengthAndOrder) {
    IndexableSkipList<int> list;
    for (int k : {5, 1, 9, 3}) list.insert(k, k * 10);
    const auto before = keysOf(list);
    const int heightBefore = list.height();

    auto old = list.insert(9, 99);
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(*old, 90);
    EXPECT_EQ(list.length(), 4u);
    EXPECT_EQ(list.height(), heightBefore);
    EXPECT_EQ(keysOf(list), before);
    ASSERT_NE(list.find(9), nullptr);
    EXPECT_EQ(*list.find(9), 99);
    // Key 9 is the largest of four, so position 3 must show the same new value as the lookup by
    // key.
    EXPECT_EQ(list.getNodeAt(3).second, 99);
    EXPECT_EQ(list.checkInvariants(), "");
}

// The absent keys cover a gap between entries (4), a string that looks like a present integer
// ("5") and a key past the end (100).
TEST(IndexableSkipList, DeleteAbsentChangesNothing) {
    IndexableSkipList<int> list;
    EXPECT_EQ(list.remove(1), std::nullopt);
    for (int k : {5, 1, 9}) list.insert(k, k);
    const int h = list.height();
    EXPECT_EQ(list.remove(4), std::nullopt);
    EXPECT_EQ(list.remove("5"), std::nullopt);
    EXPECT_EQ(list.remove(100), std::nullopt);
    EXPECT_EQ(list.length(), 3u);
    EXPECT_EQ(list.height(), h);
    EXPECT_EQ(keysOf(list), (std::vector<Key>{1, 5, 9}));
    EXPECT_EQ(list.checkInvariants(), "");

    auto v = list.remove(5);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, 5);
    // A second removal of the same key finds nothing, and the neighbours 1 and 9 are now adjacent.
    EXPECT_EQ(list.remove(5), std::nullopt);
    EXPECT_EQ(keysOf(list), (std::vector<Key>{1, 9}));
    EXPECT_EQ(list.checkInvariants(), "");
}

// Valid positions run from 0 to length - 1. The keys are twice their position, so position 49
// holds 98, and mixing up key and position would show.
TEST(IndexableSkipList, GetNodeAtRangeErrors) {
    IndexableSkipList<int> list;
    for (int i = 0; i < 50; ++i) list.insert(i * 2, i);
    EXPECT_EQ(list.getNodeAt(0).first, Key(0));
    EXPECT_EQ(list.getNodeAt(49).first, Key(98));
    EXPECT_THROW(list.getNodeAt(50), std::out_of_range);
    EXPECT_THROW(list.getNodeAt(-1), std::out_of_range);
    // The most negative index must be refused like -1, without wrapping round to a valid position.
    EXPECT_THROW(list.getNodeAt(INT64_MIN), std::out_of_range);
    try {
        list.getNodeAt(50);
        FAIL() << "no range error";
    } catch (const std::out_of_range& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("50"), std::string::npos) << msg;
        EXPECT_NE(msg.find("length 50"), std::string::npos) << msg;
    }
    // The text must show the index as it was passed, with its sign, beside the length.
    try {
        list.getNodeAt(-3);
        FAIL() << "no range error";
    } catch (const std::out_of_range& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("-3"), std::string::npos) << msg;
        EXPECT_NE(msg.find("length 50"), std::string::npos) << msg;
    }
}

// Each insert may raise the height by one at most, whatever level is drawn, and 12 is the ceiling.
// Removals lower it one level at a time in the same way.
TEST(IndexableSkipList, HeightGrowsByAtMostOneAndShrinksByAtMostOne) {
    IndexableSkipList<int> list;
    int prev = list.height();
    for (int i = 0; i < 5000; ++i) {
        list.insert(i, i);
        const int h = list.height();
        EXPECT_TRUE(h == prev || h == prev + 1) << "insert " << i << ": " << prev << " -> " << h;
        EXPECT_LE(h, 12);
        prev = h;
    }
    // With 5000 entries, staying at height 1 would mean that no insert ever drew a higher level.
    EXPECT_GT(list.height(), 1);
    EXPECT_EQ(list.checkInvariants(), "");
    for (int i = 0; i < 5000; ++i) {
        list.remove(i);
        const int h = list.height();
        EXPECT_TRUE(h == prev || h == prev - 1) << "delete " << i << ": " << prev << " -> " << h;
        EXPECT_GE(h, 1);
        prev = h;
        if (i % 500 == 0) {
            EXPECT_EQ(list.checkInvariants(), "");
        }
    }
    EXPECT_EQ(list.length(), 0u);
    // Only the floor is asserted here: a removal takes off one level at most, so the height need
    // not be back at 1 when the last entry goes.
    EXPECT_GE(list.height(), 1);
    EXPECT_EQ(list.checkInvariants(), "");
}

// Since levels are random, a single list may never grow high enough; fifty fresh lists of up to 64
// entries make a failure to do so very unlikely.
TEST(IndexableSkipList, DeletingOnlyNodeOfHighestLevelLowersHeight) {
    // Insert until some insert raises the height; that node is then the only
    // node of the new top level. Deleting it lowers the height by one.
    for (int attempt = 0; attempt < 50; ++attempt) {
        IndexableSkipList<int> list;
        int topKey = -1;
        for (int i = 0; i < 64 && topKey < 0; ++i) {
            const int h = list.height();
            list.insert(i, i);
            // Asks for a rise from at least 2, so the new top is level 3 or higher. The loop ends
            // at once, before another insert could add a second node to that level.
            if (list.height() == h + 1 && h >= 2) topKey = i;
        }
        if (topKey < 0) continue;
        const int h = list.height();
        list.remove(topKey);
        EXPECT_EQ(list.height(), h - 1);
        EXPECT_EQ(list.checkInvariants(), "");
        return;
    }
    FAIL() << "never reached height 3";
}

// A list that goes from empty to one entry and back must neither sink below height 1 nor gather
// remains over 200 rounds.
TEST(IndexableSkipList, HeightNeverBelowOne) {
    IndexableSkipList<int> list;
    for (int round = 0; round < 200; ++round) {
        list.insert(round, round);
        EXPECT_GE(list.height(), 1);
        list.remove(round);
        EXPECT_GE(list.height(), 1);
        EXPECT_EQ(list.length(), 0u);
    }
    EXPECT_EQ(list.checkInvariants(), "");
}

// Clearing resets the height at once, unlike removing entries one by one, and the list must accept
// new keys afterwards.
TEST(IndexableSkipList, Clear) {
    IndexableSkipList<int> list;
    for (int i = 0; i < 1000; ++i) list.insert(i, i);
    list.clear();
    EXPECT_EQ(list.length(), 0u);
    EXPECT_EQ(list.height(), 1);
    EXPECT_TRUE(list.values().empty());
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_EQ(list.find(5), nullptr);
    EXPECT_THROW(list.getNodeAt(0), std::out_of_range);
    EXPECT_EQ(list.checkInvariants(), "");
    list.insert("x", 1);
    EXPECT_EQ(keysOf(list), (std::vector<Key>{"x"}));
}

// unique_ptr values compile only if the list moves them throughout. A replaced or removed value is
// handed back to the caller, who then owns it.
TEST(IndexableSkipList, MoveOnlyValuesAndMove) {
    IndexableSkipList<std::unique_ptr<int>> list;
    EXPECT_EQ(list.insert(1, std::make_unique<int>(10)), std::nullopt);
    list.insert("k", std::make_unique<int>(20));
    auto old = list.insert(1, std::make_unique<int>(11));
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(**old, 10);
    EXPECT_EQ(**list.find(1), 11);

    IndexableSkipList<std::unique_ptr<int>> moved(std::move(list));
    EXPECT_EQ(moved.length(), 2u);
    // The source of a move must be left as a valid empty list, not merely in an unspecified state.
    EXPECT_EQ(list.length(), 0u);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(list.height(), 1);   // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(**moved.find("k"), 20);

    IndexableSkipList<std::unique_ptr<int>> assigned;
    assigned.insert(7, std::make_unique<int>(7));
    // The target already holds key 7, which must be gone after the assignment, not merged with the
    // incoming entries.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.length(), 2u);
    EXPECT_EQ(assigned.find(7), nullptr);
    auto removed = assigned.remove("k");
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(**removed, 20);
    EXPECT_EQ(assigned.checkInvariants(), "");

    std::vector<int> seen;
    for (auto& v : assigned.values()) seen.push_back(*v);
    EXPECT_EQ(seen, (std::vector<int>{11}));
}

// Both loops must reach the stored values and not copies: key 3 goes from 3 to 103 and then to
// 104.
TEST(IndexableSkipList, ValuesAreMutableThroughIteration) {
    IndexableSkipList<int> list;
    for (int i = 0; i < 10; ++i) list.insert(i, i);
    for (auto& [k, v] : list) v += 100;
    for (int& v : list.values()) v += 1;
    EXPECT_EQ(list.getNodeAt(3).second, 104);
    const auto& cl = list;
    int sum = 0;
    for (const auto& e : cl) sum += e.second;
    // The original values 0 to 9 add up to 45, and each of the ten entries gained 101.
    EXPECT_EQ(sum, 45 + 1010);
}

namespace {

// UTF-8 of a code point.
std::string utf8(char32_t cp) {
    std::string s;
    // ASCII is stored as a single byte, unchanged.
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Two bytes carry 5 + 6 bits: U+00E9 becomes 0xC3 0xA9.
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes carry 4 + 6 + 6 bits: U+D7FF becomes 0xED 0x9F 0xBF. Surrogates are not
        // checked for, so callers must not pass them.
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Four bytes carry 3 + 6 + 6 + 6 bits: U+1F600 becomes 0xF0 0x9F 0x98 0x80.
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// Keys from a small pool, so that inserts hit existing keys and deletes hit
// present ones often. Strings mix ASCII with characters in U+E000..U+FFFF and
// above U+FFFF, where UTF-16 order differs from byte (code point) order.
class KeyGen {
public:
    // The seed fixes the sequence, so a failing run can be repeated.
    explicit KeyGen(uint32_t seed) : rng_(seed) {
        // The characters sit on both sides of the surrogate range. U+10000 is 0xD800 0xDC00 in
        // UTF-16 and so sorts before U+E000 there, while in UTF-8 its first byte 0xF0 sorts after
        // 0xEE.
        const char32_t alphabet[] = {U'a', U'B', U'z', U'\u00E9', U'\uD7FF', U'\uE000',
                                     U'\uFFFD', U'\uFFFF', U'\U00010000', U'\U0001F600', U'\U0010FFFF'};
        for (char32_t c : alphabet) chars_.push_back(utf8(c));
    }

    // Half of the keys are integers from 0 to 3999. The others are strings over 11 characters, of
    // which there are 1 + 11 + 121 + 1331 = 1464; the empty string alone makes up about an eighth
    // of all draws.
    Key next() {
        if (rng_() % 2 == 0) return Key(static_cast<int64_t>(rng_() % 4000));
        const int len = static_cast<int>(rng_() % 4);  // 0..3 characters
        std::string s;
        for (int i = 0; i < len; ++i) s += chars_[rng_() % chars_.size()];
        return Key(std::move(s));
    }

    // Callers draw from the same generator as next(), so adding or dropping a draw anywhere
    // changes all keys and operations that follow.
    std::mt19937& rng() { return rng_; }

private:
    std::mt19937 rng_;
    std::vector<std::string> chars_;
};

}  // namespace

// Applies the same random operations to the list and to a std::map and compares each result. Half
// of the operations insert, three in ten delete, and the rest look up by key or by position.
TEST(IndexableSkipList, OracleAgainstStdMap) {
    IndexableSkipList<int> list;
    std::map<Key, int, dorv::KeyLess> oracle;
    KeyGen gen(12345);
    auto& rng = gen.rng();
    int valueCounter = 0;
    constexpr int kOps = 100000;

    for (int op = 0; op < kOps; ++op) {
        const uint32_t kind = rng() % 10;
        if (kind < 5) {  // insert / replace
            const Key key = gen.next();
            // Each insert gets a value of its own, so a stale value left after a replacement is
            // recognised.
            const int value = ++valueCounter;
            auto it = oracle.find(key);
            // Stays empty for a new key; otherwise it holds the value the list must hand back.
            std::optional<int> expected;
            if (it != oracle.end()) {
                expected = it->second;
                it->second = value;
            } else {
                oracle.emplace(key, value);
            }
            ASSERT_EQ(list.insert(key, value), expected) << "op " << op << " insert " << key.toString();
        } else if (kind < 8) {  // delete
            const Key key = gen.next();
            auto it = oracle.find(key);
            std::optional<int> expected;
            if (it != oracle.end()) {
                expected = it->second;
                oracle.erase(it);
            }
            ASSERT_EQ(list.remove(key), expected) << "op " << op << " delete " << key.toString();
        } else if (kind < 9) {  // lookup
            const Key key = gen.next();
            auto it = oracle.find(key);
            const int* found = list.find(key);
            if (it == oracle.end()) {
                ASSERT_EQ(found, nullptr) << "op " << op;
            } else {
                ASSERT_NE(found, nullptr) << "op " << op;
                ASSERT_EQ(*found, it->second);
                // getNode() must lead to an entry with the same key, not just to an equal value.
                ASSERT_EQ(list.getNode(key)->first, it->first);
            }
        } else {  // positional read
            ASSERT_EQ(list.length(), oracle.size());
            // An empty map must be handled first, since the modulo below would divide by zero.
            if (oracle.empty()) {
                ASSERT_THROW(list.getNodeAt(0), std::out_of_range);
                continue;
            }
            const auto idx = static_cast<int64_t>(rng() % oracle.size());
            // std::map has no positional access; walk from the nearer end.
            auto it = oracle.begin();
            if (static_cast<std::size_t>(idx) < oracle.size() / 2) {
                std::advance(it, idx);
            } else {
                // Counts back from the end: with 10 entries and index 7 it goes back 3, which
                // lands on position 7.
                it = std::prev(oracle.end(), static_cast<int64_t>(oracle.size()) - idx);
            }
            const auto& entry = list.getNodeAt(idx);
            ASSERT_EQ(entry.first, it->first) << "op " << op << " index " << idx;
            ASSERT_EQ(entry.second, it->second);
            // The first position past the end must throw at whatever size the list has just now.
            ASSERT_THROW(list.getNodeAt(static_cast<int64_t>(oracle.size())), std::out_of_range);
        }

        // The full check costs far more than an operation, so it runs ten times in all, the last
        // time after the final operation.
        if (op % 10000 == 9999) {
            ASSERT_EQ(list.length(), oracle.size());
            ASSERT_EQ(list.checkInvariants(), "") << "op " << op;
            // Full in-order walk, by iteration and by position.
            auto it = oracle.begin();
            std::size_t i = 0;
            for (const auto& [k, v] : list) {
                // Guards the dereference below in case the list has more entries than the map; the
                // check after the loop catches a list with fewer.
                ASSERT_NE(it, oracle.end());
                ASSERT_EQ(k, it->first) << "position " << i;
                ASSERT_EQ(v, it->second);
                ++it;
                ++i;
            }
            ASSERT_EQ(it, oracle.end());
            it = oracle.begin();
            for (std::size_t j = 0; j < oracle.size(); ++j, ++it) {
                ASSERT_EQ(list.getNodeAt(static_cast<int64_t>(j)).first, it->first) << "position " << j;
            }
            ASSERT_GE(list.height(), 1);
            ASSERT_LE(list.height(), 12);
        }
    }
    ASSERT_GT(oracle.size(), 1000u);  // the pool kept the list busy
    list.clear();
    EXPECT_EQ(list.length(), 0u);
    EXPECT_EQ(list.height(), 1);
    EXPECT_EQ(list.checkInvariants(), "");
}

// Checks positions in a large list, where the key expected at a position can be computed without
// an oracle.
TEST(IndexableSkipList, LargeSequentialAndPositional) {
    IndexableSkipList<int64_t> list;
    constexpr int64_t kN = 100000;
    // Insert in a scrambled order (multiplicative permutation of 0..kN-1).
    for (int64_t i = 0; i < kN; ++i) list.insert((i * 7919) % kN, i);
    ASSERT_EQ(list.length(), static_cast<std::size_t>(kN));
    ASSERT_EQ(list.checkInvariants(), "");
    // With no key missing, the key at each position equals the position.
    for (int64_t i = 0; i < kN; i += 997) EXPECT_EQ(list.getNodeAt(i).first.asInt(), i);
    // Delete every even key; the odd keys shift down.
    for (int64_t i = 0; i < kN; i += 2) ASSERT_TRUE(list.remove(i).has_value());
    ASSERT_EQ(list.length(), static_cast<std::size_t>(kN / 2));
    ASSERT_EQ(list.checkInvariants(), "");
    // Once the even keys are gone, position 331 holds key 663, so positions must have been
    // recounted on removal.
    for (int64_t i = 0; i < kN / 2; i += 331) EXPECT_EQ(list.getNodeAt(i).first.asInt(), 2 * i + 1);
}

TEST(IndexableSkipList, TryEmplaceAddsOnlyAbsentKeysAndLeavesTheValueOtherwise) {
    IndexableSkipList<std::unique_ptr<int>> list;
    auto value = std::make_unique<int>(1);
    // The value is consumed only when the key is new; the flag tells the caller which case it was.
    auto [added, isNew] = list.tryEmplace(5, std::move(value));
    EXPECT_TRUE(isNew);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(*added->second, 1);

    auto other = std::make_unique<int>(2);
    auto [found, isNewAgain] = list.tryEmplace(5, std::move(other));
    EXPECT_FALSE(isNewAgain);
    ASSERT_NE(other, nullptr) << "a present key must not consume the value";
    // Equal addresses show that the second call found the stored entry and did not replace it with
    // a new one.
    EXPECT_EQ(&found->second, &added->second) << "the entry stays where it is";
    EXPECT_EQ(*list.find(5)->get(), 1);
    EXPECT_EQ(list.length(), 1u);
    EXPECT_EQ(list.checkInvariants(), "");
}

namespace {

// Detached entries for the keys, in the order given, valued by their position.
std::vector<IndexableSkipList<int>::Detached> detached(IndexableSkipList<int>& list, const std::vector<Key>& keys) {
    std::vector<IndexableSkipList<int>::Detached> out;
    // The entries are made through the list that is to link them later, but they are not part of
    // it yet.
    for (std::size_t i = 0; i < keys.size(); ++i) out.push_back(list.makeDetached(keys[i], static_cast<int>(i)));
    return out;
}

}  // namespace

// Building in one go from sorted entries must give the same contents as single inserts. The sizes
// include the empty list and very short ones, where the links have edge cases.
TEST(IndexableSkipList, BuildFromSortedEqualsTheListThatInsertsBuild) {
    KeyGen gen(777);
    for (const std::size_t size : {0u, 1u, 2u, 3u, 100u, 5000u, 100000u}) {
        SCOPED_TRACE("size " + std::to_string(size));
        std::map<Key, int, dorv::KeyLess> sorted;
        for (std::size_t i = 0; i < size; ++i) {
            // Distinct keys: integers, and strings of the generator's mixed characters.
            const Key key = i % 2 ? Key(int64_t(i)) : Key(gen.next().toString() + std::to_string(i));
            sorted.emplace(key, 0);
        }
        std::vector<Key> keys;
        // The map yields the keys ascending and without repeats, the order in which they are
        // handed to buildFromSorted().
        for (const auto& [key, unused] : sorted) keys.push_back(key);

        IndexableSkipList<int> built;
        built.buildFromSorted(detached(built, keys));
        IndexableSkipList<int> inserted;
        // Values are positions in both lists, so a key paired with the wrong value shows up in the
        // comparison.
        for (std::size_t i = 0; i < keys.size(); ++i) inserted.insert(keys[i], static_cast<int>(i));

        ASSERT_EQ(built.checkInvariants(), "");
        EXPECT_EQ(keysOf(built), keysOf(inserted));
        EXPECT_EQ(valuesOf(built), valuesOf(inserted));
        // The step grows with the size, to about 500 probes at most: 1 for 100 entries, 201 for
        // 100000.
        for (std::size_t i = 0; i < keys.size(); i += 1 + size / 500) {
            EXPECT_EQ(built.getNodeAt(static_cast<int64_t>(i)).first, keys[i]);
            EXPECT_EQ(*built.find(keys[i]), static_cast<int>(i));
        }
        EXPECT_THROW(built.getNodeAt(static_cast<int64_t>(size)), std::out_of_range);
        // Short lists may stay low by chance, so the height is checked only where a low one would
        // be practically impossible.
        if (size >= 5000) {
            EXPECT_GT(built.height(), 6) << "levels are drawn, not all 0";
        }

        // The built list goes on like any other.
        for (std::size_t i = 0; i < keys.size(); i += 2) ASSERT_TRUE(built.remove(keys[i]).has_value());
        // Some of these keys may still be present, so replacements are mixed in with new entries.
        for (int i = 0; i < 50; ++i) built.insert(gen.next(), -i);
        ASSERT_EQ(built.checkInvariants(), "");
    }
}

TEST(IndexableSkipList, DetachedEntriesKeepTheirPlaceWhenLinkedAndFreeThemselvesOtherwise) {
    IndexableSkipList<int> list;
    auto entries = detached(list, {1, 2, 3});
    // The addresses are taken before linking. buildFromSorted() must link these very entries and
    // not copy them, or pointers held by a caller would dangle.
    const std::vector<const int*> places{&entries[0].entry().second, &entries[1].entry().second,
                                         &entries[2].entry().second};
    { auto dropped = list.makeDetached(Key(4), 4); }  // never linked: its own destructor frees it
    list.buildFromSorted(std::move(entries));
    EXPECT_EQ(list.find(1), places[0]);
    EXPECT_EQ(list.find(2), places[1]);
    EXPECT_EQ(list.find(3), places[2]);
    EXPECT_EQ(list.find(4), nullptr);
}

// A search settles most comparisons on a word from the front of the keys;
// keys alike over that word, or alike up to a non-ASCII character, must
// still be ordered by the whole key, before and after a sweep relinks the list.
TEST(IndexableSkipList, KeysAlikeAtTheFrontKeepTheirOrderThroughInsertsRemovalsAndSweeps) {
    std::vector<Key> keys;
    for (const std::string stem : {"", "shared-prefix-of-every-", "abcdefg", "abc\u00E9", "\u06A9\u0627\u0644\u0627-"})
        for (int i = 0; i < 300; ++i) keys.push_back(Key(stem + std::to_string(i * 7919 % 1000)));
    // The integers lie at the edges of one, two and four bytes, where a shortened comparison could
    // go wrong.
    for (const int64_t i : std::vector<int64_t>{0, 1, 255, 256, 65535, 4294967295}) keys.push_back(Key(i));
    std::mt19937 rng(99);
    // Shuffling makes inserts land between keys with the same stem, and values are later given by
    // place in this order, independent of the key.
    std::shuffle(keys.begin(), keys.end(), rng);

    IndexableSkipList<int> list;
    std::map<Key, int, dorv::KeyLess> oracle;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        list.insert(keys[i], static_cast<int>(i));
        oracle[keys[i]] = static_cast<int>(i);
    }
    // Takes out every third key one at a time, so the sweep below starts from a list whose links
    // have already been repaired many times.
    for (std::size_t i = 0; i < keys.size(); i += 3) {
        list.remove(keys[i]);
        oracle.erase(keys[i]);
    }
    ASSERT_EQ(list.checkInvariants(), "");
    // Captures by reference, so the same check serves for the state before and after the sweep. It
    // compares the order by a full walk and then searches for each key, since either could fail
    // alone.
    const auto expectOracle = [&] {
        std::vector<Key> expected;
        for (const auto& [key, value] : oracle) expected.push_back(key);
        EXPECT_EQ(keysOf(list), expected);
        for (const auto& [key, value] : oracle) ASSERT_NE(list.find(key), nullptr) << key.toString();
    };
    expectOracle();

    std::vector<int> swept;
    // The predicate sees only the value, and values don't follow key order, so the sweep removes
    // entries scattered over the list.
    list.removeWhere([](int v) { return v % 2 == 0; }, [&swept](int&& v) { swept.push_back(v); });
    std::erase_if(oracle, [](const auto& entry) { return entry.second % 2 == 0; });
    ASSERT_EQ(list.checkInvariants(), "");
    expectOracle();
    // Puts back the keys that were removed or swept and replaces those still present, so the
    // relinked list has to handle both.
    for (const Key& key : keys) list.insert(key, 1);
    ASSERT_EQ(list.checkInvariants(), "");
    const std::set<Key, dorv::KeyLess> distinct(keys.begin(), keys.end());
    // A key that a search failed to find would have been inserted twice and make the list too
    // long.
    EXPECT_EQ(list.length(), distinct.size());
}
