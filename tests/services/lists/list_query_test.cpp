/*
 * Checks how a list query keeps its search, sort label and selected id, and how row places are
 * sorted by a key looked up for each place.
 */
#include "services/lists/list_query.h"

#include <gtest/gtest.h>

#include <set>

#include "services/lists/sort_keys.h"

namespace {

TEST(ListQuery, TellsNoSearchFromAnEmptyOne) {
    lists::ListQuery query(QStringLiteral("date"));
    EXPECT_FALSE(query.search());
    EXPECT_EQ(query.searchText(), QString());
    // Even a null string counts as a search once it is set, so search() must not be judged by its
    // text.
    query.setSearch(QString());
    ASSERT_TRUE(query.search());
    query.setSortLabel(QStringLiteral("name"));
    EXPECT_EQ(query.sortLabel(), QStringLiteral("name"));
}

TEST(ListQuery, LetsAGoneSelectionGo) {
    lists::ListQuery query{QString()};
    std::set<std::string> stored{"a", "b"};
    const auto isStored = [&](const std::string& id) { return stored.count(id) > 0; };
    EXPECT_FALSE(query.keepSelectionIf(isStored));
    query.select("a");
    EXPECT_TRUE(query.keepSelectionIf(isStored));
    stored.erase("a");
    EXPECT_FALSE(query.keepSelectionIf(isStored));
    EXPECT_FALSE(query.hasSelection());
}

// Equal keys keep the order of their places, whatever the sort does inside.
TEST(SortBy, IsStable) {
    const std::vector<int> keys{3, 1, 3, 2, 1, 3};
    std::vector<uint32_t> places{0, 1, 2, 3, 4, 5};
    // Keys 1 stand at places 1 and 4, key 2 at 3, key 3 at 0, 2 and 5, which gives 1, 4, 3, 0, 2,
    // 5.
    lists::sortBy(places, keys, [](int k) { return k; }, std::less<>());
    EXPECT_EQ(places, (std::vector<uint32_t>{1, 4, 3, 0, 2, 5}));
    places = {0, 1, 2, 3, 4, 5};
    lists::sortBy(places, keys, [](int k) { return k; }, std::greater<>());
    EXPECT_EQ(places, (std::vector<uint32_t>{0, 2, 5, 3, 1, 4}));
}

}  // namespace
