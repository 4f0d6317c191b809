#pragma once

#include <optional>
#include <string>

namespace app {

// A large shop is hundreds of thousands of small records, all made while the
// store opens. On Linux, touching that much fresh memory page by page costs
// more than decoding it; glibc's malloc backs its heap with transparent huge
// pages when its tunable "glibc.malloc.hugetlb" asks it to, and it reads its
// tunables only when a program starts.

// The GLIBC_TUNABLES value that also asks for the heap on huge pages, given
// the current one (none when unset); none when the tunable is already there,
// whatever its value: a choice made in the environment stands.
std::optional<std::string> tunablesWithHugePages(const char* current);

// Runs the program again once, with the heap on huge pages, unless that was
// already asked for. Call it first in `main`, before any thread or window
// exists. Returns only when nothing was to be done, on other systems, or when
// the program could not be run again (it then goes on as it is).
void runWithHeapOnHugePages(char** argv);

}  // namespace app
