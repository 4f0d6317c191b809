#include "app/startup/huge_pages.h"

#include <gtest/gtest.h>

namespace {

struct TunablesCase {
    const char* current;
    std::optional<std::string> expected;
};

TEST(HugePages, AddsTheTunableOnceAndKeepsAChoiceMadeInTheEnvironment) {
    const TunablesCase cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.tcache_count=0", "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1"},
        // Already asked for (by the first run) or refused by the user: the program is not run again.
        {"glibc.malloc.hugetlb=1", std::nullopt},
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=2", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::tunablesWithHugePages(c.current), c.expected) << (c.current ? c.current : "(unset)");
}

}  // namespace
