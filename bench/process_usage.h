#pragma once

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <string>

namespace bench {

// A field of the process's memory status (VmRSS: resident now, VmHWM: the most resident), in megabytes.
inline double statusMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::strtod(line.c_str() + std::strlen(field), nullptr) / 1024.0;
    return 0;
}

inline double residentMb() { return statusMb("VmRSS:"); }

// What the allocator has handed out and not had back, in megabytes: of the resident memory, what live data holds
// rather than what the allocator keeps free.
inline double heapInUseMb() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

// The CPU seconds every thread of the process has run: under load, the part of a wall time that is the work's own.
inline double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

}  // namespace bench
