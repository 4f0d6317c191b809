/*
 * Restarts the process through execv with a glibc tunable set when the box files are large enough
 * to repay it. The environment carries the decision across: the second run finds the tunable
 * already named and goes on, so the restart happens once.
 */
#include "huge_pages.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#ifdef __linux__
#include <unistd.h>
#endif

namespace app {

namespace {

constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr const char* kHugePages = "glibc.malloc.hugetlb";

}  // namespace

std::optional<std::string> tunablesWithHugePages(const char* current) {
    const std::string tunables = current ? current : "";
    if (tunables.find(kHugePages) != std::string::npos) return std::nullopt;
    // Tunables are separated by colons: "a=1" becomes "a=1:glibc.malloc.hugetlb=1", while an unset
    // or empty value gets no leading colon.
    return tunables + (tunables.empty() ? "" : ":") + kHugePages + "=1";
}

std::uintmax_t filesBytes(const std::string& folder) {
    std::error_code error;
    std::uintmax_t bytes = 0;
    for (std::filesystem::directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
        const std::uintmax_t size = at->is_regular_file(error) ? at->file_size(error) : 0;
        if (!error) bytes += size;
        // An entry whose size cannot be read counts as nothing; without this reset its error would
        // end the loop.
        error.clear();
    }
    return bytes;
}

void runWithHeapOnHugePages(char** argv, std::uintmax_t boxBytes) {
#ifdef __linux__
    if (boxBytes < kHugePagesFromBytes) return;
    const char* current = std::getenv(kTunables);
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::optional<std::string> previous = current ? std::optional<std::string>(current) : std::nullopt;
    const auto tunables = tunablesWithHugePages(current);
    if (!tunables || setenv(kTunables, tunables->c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Could not run again: go on with the heap as it is, the environment as it was.
    if (previous)
        setenv(kTunables, previous->c_str(), 1);
    else
        unsetenv(kTunables);
#else
    (void)argv;
    (void)boxBytes;
#endif
}

}  // namespace app
