#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>

namespace bench {

// The free space the allocator keeps, split into the main arena (the window's thread's) and the arenas of every
// other thread: how much, and in how many pieces. Many small pieces are gaps between live blocks, which no trim can
// give back, since each shares its pages with blocks still alive.
struct HeapArenas {
    struct Free {
        double mb = 0;
        long pieces = 0;
        double averageBytes() const { return pieces ? mb * 1024 * 1024 / double(pieces) : 0; }
    };
    Free main, others;
    int arenas = 0;
};

// What malloc_info tells of each arena (glibc).
inline HeapArenas heapArenas() {
    HeapArenas result;
    char* text = nullptr;
    std::size_t length = 0;
    FILE* out = open_memstream(&text, &length);
    if (!out) return result;
    malloc_info(0, out);
    std::fclose(out);
    const std::string info(text, length);
    std::free(text);
    // <heap nr="N"> ... <total type="fast|rest" count="C" size="S"/> ... </heap>; the totals after the last heap are
    // the whole process's, not an arena's.
    const auto number = [&](std::size_t from, const char* attribute) {
        const std::size_t at = info.find(attribute, from);
        return at == std::string::npos ? 0.0 : std::strtod(info.c_str() + at + std::strlen(attribute), nullptr);
    };
    for (std::size_t heap = info.find("<heap nr=\""); heap != std::string::npos;
         heap = info.find("<heap nr=\"", heap + 1)) {
        const std::size_t end = info.find("</heap>", heap);
        HeapArenas::Free& free = number(heap, "<heap nr=\"") == 0 ? result.main : result.others;
        ++result.arenas;
        for (std::size_t total = info.find("<total type=", heap); total < end;
             total = info.find("<total type=", total + 1)) {
            free.pieces += long(number(total, "count=\""));
            free.mb += number(total, "size=\"") / (1024 * 1024);
        }
    }
    return result;
}

}  // namespace bench
