#include "screens/analytics_screen/services/record_numbers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>

namespace analytics {
namespace {

// Adds, finds and erases at random, with string and integer keys, the same
// key in more than one book, and enough erasing that the table's runs are
// mended and its buffer written again: every key answers as a plain map of
// the same keys does.
TEST(RecordNumbers, AnswersAsAPlainMapThroughAddsAndErases) {
    std::mt19937 random(11);
    RecordNumbers numbers;
    std::map<std::pair<uint8_t, std::string>, uint32_t> plain;
    // Integers, ids as the records are given them, and texts that are nearly such ids.
    const auto keyOf = [](uint32_t i) {
        char id[40];
        std::snprintf(id, sizeof id, "%08x-%04x-11ef-8a1b-0242ac120002", i / 4, i % 3);
        if (i % 4 == 0) return dorv::Key(int64_t(i) - 300);
        if (i % 4 == 1) return dorv::Key(std::string(id));
        if (i % 4 == 2) return dorv::Key(std::string(id).substr(1) + "0");
        std::string upper(id);
        upper[35] = 'A';
        return dorv::Key(upper);
    };
    uint32_t nextNumber = 0;
    for (int step = 0; step < 60'000; ++step) {
        const auto book = static_cast<uint8_t>(random() % 3);
        const uint32_t i = random() % 5'000;
        const dorv::Key key = keyOf(i);
        const auto id = std::make_pair(book, key.toString() + (key.isInt() ? "#" : ""));
        const auto held = plain.find(id);
        if (random() % 5 < 2) {
            const std::optional<uint32_t> erased = numbers.erase(book, key);
            ASSERT_EQ(erased.has_value(), held != plain.end()) << step;
            if (held != plain.end()) {
                EXPECT_EQ(*erased, held->second);
                plain.erase(held);
            }
        } else if (held == plain.end()) {
            numbers.add(book, key, nextNumber);
            plain.emplace(id, nextNumber++);
        }
        const std::optional<uint32_t> found = numbers.find(book, key);
        const auto now = plain.find(id);
        ASSERT_EQ(found.has_value(), now != plain.end()) << step;
        if (found) EXPECT_EQ(*found, now->second);
    }
    for (uint8_t book = 0; book < 3; ++book) {
        std::size_t expected = 0;
        for (const auto& [id, number] : plain) expected += id.first == book;
        EXPECT_EQ(numbers.count(book), expected);
    }
    for (uint32_t i = 0; i < 5'000; ++i)
        for (uint8_t book = 0; book < 3; ++book) {
            const dorv::Key key = keyOf(i);
            const auto held = plain.find({book, key.toString() + (key.isInt() ? "#" : "")});
            const std::optional<uint32_t> found = numbers.find(book, key);
            ASSERT_EQ(found.has_value(), held != plain.end()) << i;
            if (found) EXPECT_EQ(*found, held->second);
        }
}

TEST(RecordNumbers, AnIntegerKeyIsNotItsTextAndAKeyIsNumberedOnce) {
    RecordNumbers numbers;
    numbers.add(0, dorv::Key(int64_t{7}), 0);
    EXPECT_FALSE(numbers.find(0, dorv::Key("7")));
    EXPECT_FALSE(numbers.find(1, dorv::Key(int64_t{7})));
    EXPECT_THROW(numbers.add(0, dorv::Key(int64_t{7}), 1), std::logic_error);
    EXPECT_EQ(numbers.find(0, dorv::Key(int64_t{7})), 0u);
}

}  // namespace
}  // namespace analytics
