#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dorv/shared_values.h"

namespace dorv {
namespace {

// Values are plain ints here; each kind counts the references the table
// holds, so that the table is seen to give back every one it took.
std::map<const void*, int> references;

void retain(const void* v) { ++references[v]; }
void release(const void* v) { --references[v]; }

constexpr SharedKind kTexts{retain, release};
constexpr SharedKind kLists{retain, release};

const int values[3] = {1, 2, 3};

TEST(SharedValuesTest, FindsByKindAndBytesAlone) {
    references.clear();
    {
        SharedValues table;
        EXPECT_EQ(table.find(kTexts, "abc"), nullptr);
        table.add(kTexts, "abc", &values[0]);
        table.add(kLists, "abc", &values[1]);
        // A value already kept for the same bytes stays.
        table.add(kTexts, "abc", &values[2]);
        EXPECT_EQ(table.find(kTexts, "abc"), &values[0]);
        EXPECT_EQ(table.find(kLists, "abc"), &values[1]);
        EXPECT_EQ(table.find(kTexts, "ab"), nullptr);
        EXPECT_EQ(table.find(kTexts, std::string_view("abc\0", 4)), nullptr);
        EXPECT_EQ(table.find(kTexts, ""), nullptr);
        table.add(kTexts, "", &values[2]);
        EXPECT_EQ(table.find(kTexts, ""), &values[2]);
        EXPECT_EQ(references[&values[0]], 1);
    }
    for (const auto& [value, count] : references) EXPECT_EQ(count, 0);
}

TEST(SharedValuesTest, KeepsManyEntriesAndOnesLargerThanABlock) {
    references.clear();
    {
        SharedValues table;
        const std::string large(200'000, 'x');
        table.add(kTexts, large, &values[0]);
        for (int i = 0; i < 100'000; ++i) table.add(kTexts, "entry " + std::to_string(i), &values[i % 3]);
        const std::string larger = large + "y";
        table.add(kTexts, larger, &values[1]);
        EXPECT_EQ(table.find(kTexts, large), &values[0]);
        EXPECT_EQ(table.find(kTexts, larger), &values[1]);
        for (int i = 0; i < 100'000; i += 997)
            EXPECT_EQ(table.find(kTexts, "entry " + std::to_string(i)), &values[i % 3]) << i;
        EXPECT_EQ(table.find(kTexts, "entry 100000"), nullptr);
    }
    for (const auto& [value, count] : references) EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace dorv
