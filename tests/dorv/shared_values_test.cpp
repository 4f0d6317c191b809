#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "dorv/shared_values.h"

namespace dorv {
namespace {

// Values are plain ints here; each kind counts the references the table
// holds, so that the table is seen to give back every one it took.
std::map<const void*, int> references;

void retain(const void* v, std::size_t n) { references[v] += int(n); }
void release(const void* v, std::size_t n) { references[v] -= int(n); }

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

// Values counted as records count them: atomically, each one gone with its
// last reference, so that threads may share them.
struct CountedValue {
    explicit CountedValue(std::string t) : text(std::move(t)) { live.fetch_add(1); }
    ~CountedValue() { live.fetch_sub(1); }
    static inline std::atomic<int> live{0};
    mutable std::atomic<int> refs{1};
    std::string text;
};
void retainCounted(const void* v, std::size_t n) { static_cast<const CountedValue*>(v)->refs.fetch_add(int(n)); }
void releaseCounted(const void* v, std::size_t n = 1) {
    const auto* value = static_cast<const CountedValue*>(v);
    if (value->refs.fetch_sub(int(n)) == int(n)) delete value;
}
constexpr SharedKind kCounted{retainCounted, releaseCounted};
constexpr SharedKind kOtherCounted{retainCounted, releaseCounted};

const CountedValue* shareText(SharedValueCache& cache, const SharedKind& kind, const std::string& bytes,
                              int* decoded = nullptr) {
    return static_cast<const CountedValue*>(cache.share(kind, bytes, [&] {
        if (decoded) ++*decoded;
        return new CountedValue(bytes);
    }));
}

// More distinct values than the cache has entries, met again in another
// order and under two kinds: the cache must give what the table holds,
// never a value of other bytes or another kind that fell on its entry.
TEST(SharedValuesTest, CacheGivesTheTablesValueForEveryBytesAndKind) {
    {
        SharedValues table;
        SharedValueCache cache(table);
        std::vector<const CountedValue*> held;
        int decoded = 0;
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 2000; ++i) {
                const int n = round == 1 ? 1999 - i : (i * 7) % 2000;
                const std::string bytes = "value " + std::to_string(n);
                const SharedKind& kind = n % 2 ? kCounted : kOtherCounted;
                const CountedValue* v = shareText(cache, kind, bytes, &decoded);
                ASSERT_EQ(v->text, bytes);
                ASSERT_EQ(v, table.find(kind, bytes)) << bytes;
                held.push_back(v);
            }
        EXPECT_EQ(decoded, 2000);
        const CountedValue* other = shareText(cache, kOtherCounted, "value 1");
        EXPECT_NE(other, table.find(kCounted, "value 1"));
        held.push_back(other);
        for (const auto* v : held) releaseCounted(v);
    }
    EXPECT_EQ(CountedValue::live.load(), 0);
}

// A value met more often than a cache takes references at a time, most of
// its holders gone while the cache still lives (records replaced later in
// the load): the count never falls below the references held, and comes to
// exactly them once the cache and the table are gone.
TEST(SharedValuesTest, ACacheNeverCountsBelowTheHoldersAndGivesItsReferencesBack) {
    const CountedValue* kept = nullptr;
    {
        SharedValues table;
        std::vector<const CountedValue*> held;
        {
            SharedValueCache cache(table);
            for (int i = 0; i < 3000; ++i) held.push_back(shareText(cache, kCounted, "unit"));
            for (std::size_t i = 1; i < held.size(); ++i) releaseCounted(held[i]);
            EXPECT_EQ(CountedValue::live.load(), 1);
            EXPECT_EQ(shareText(cache, kCounted, "unit"), held.front());
            releaseCounted(held.front());
        }
        kept = held.front();
        EXPECT_EQ(kept->refs.load(), 2);  // the first holder's and the table's
    }
    EXPECT_EQ(kept->refs.load(), 1);
    releaseCounted(kept);
    EXPECT_EQ(CountedValue::live.load(), 0);
}

// Threads decoding side by side, each through its own cache, end with one
// value per bytes however their decodes raced, and every reference given back.
TEST(SharedValuesTest, ThreadsThroughTheirOwnCachesShareOneValuePerBytes) {
    constexpr int kThreads = 4, kValues = 3000;
    {
        SharedValues table;
        std::vector<std::vector<const CountedValue*>> got(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                SharedValueCache cache(table);
                for (int i = 0; i < kValues; ++i)
                    got[t].push_back(shareText(cache, kCounted, "value " + std::to_string((i * (t + 1)) % kValues)));
            });
        for (auto& thread : threads) thread.join();
        for (int t = 0; t < kThreads; ++t)
            for (int i = 0; i < kValues; ++i) {
                const std::string bytes = "value " + std::to_string((i * (t + 1)) % kValues);
                EXPECT_EQ(got[t][i], table.find(kCounted, bytes)) << bytes;
            }
        for (const auto& values : got)
            for (const auto* v : values) releaseCounted(v);
    }
    EXPECT_EQ(CountedValue::live.load(), 0);
}

}  // namespace
}  // namespace dorv
