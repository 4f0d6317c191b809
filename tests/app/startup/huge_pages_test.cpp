#include "app/startup/huge_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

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

// What decides the second start: the files directly in the box folder, not
// what lies below it, and nothing (no second start) for a folder not made yet.
TEST(HugePages, CountsTheFilesDirectlyInTheBoxFolder) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("huge-pages-" + std::to_string(::getpid()));
    EXPECT_EQ(app::filesBytes(folder.string()), 0u);
    fs::create_directories(folder / "inner");
    std::ofstream(folder / "ware_db.dorv") << std::string(300, 'w');
    std::ofstream(folder / "bill_db.dorv") << std::string(700, 'b');
    std::ofstream(folder / "inner" / "other") << std::string(5000, 'o');
    EXPECT_EQ(app::filesBytes(folder.string()), 1000u);
    fs::remove_all(folder);
}
