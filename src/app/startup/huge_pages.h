#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// A large shop is hundreds of thousands of small records, all made while the
// store opens. On Linux, touching that much fresh memory page by page costs
// more than decoding it; glibc's malloc backs its heap with transparent huge
// pages when its tunable "glibc.malloc.hugetlb" asks it to, and it reads its
// tunables only when a program starts. Starting a second time costs a few
// hundred milliseconds on a loaded machine, which only box files of some
// size win back.

// Box files smaller than this together open faster than the program starts
// again, so the heap stays as it is. Huge pages save about 40-50 ms a
// megabyte of box files where a second start costs some 500 ms (both on a
// loaded machine, where both grow alike).
inline constexpr std::uintmax_t kHugePagesFromBytes = 16u << 20;

// The GLIBC_TUNABLES value that also asks for the heap on huge pages, given
// the current one (none when unset); none when the tunable is already there,
// whatever its value: a choice made in the environment stands.
std::optional<std::string> tunablesWithHugePages(const char* current);

// The size of the files directly in the folder; 0 when there is no such
// folder (the first start) or it cannot be read.
std::uintmax_t filesBytes(const std::string& folder);

// Runs the program again once, with the heap on huge pages, when the box
// files hold at least kHugePagesFromBytes, unless that was already asked for.
// Call it first in `main`, before any thread or window exists. Returns only
// when nothing was to be done, on other systems, or when the program could
// not be run again (it then goes on as it is).
void runWithHeapOnHugePages(char** argv, std::uintmax_t boxBytes);

}  // namespace app
