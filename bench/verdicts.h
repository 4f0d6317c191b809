#pragma once

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace bench {

// Rows reach a pipe as they are printed, so a crash loses nothing already measured.
inline void flushEachLine() { std::setvbuf(stdout, nullptr, _IOLBF, 0); }

// The cores this process may run on (`taskset -c 0,1` gives a small shop's
// computer two): "cores 0,1 (2 of 8)".
inline std::string coresUsed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    const unsigned all = std::max(1u, std::thread::hardware_concurrency());
    if (sched_getaffinity(0, sizeof set, &set) != 0) return "cores unknown";
    std::string listed;
    for (unsigned core = 0; core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &set)) continue;
        if (!listed.empty()) listed += ',';
        listed += std::to_string(core);
    }
    return "cores " + listed + " (" + std::to_string(CPU_COUNT(&set)) + " of " + std::to_string(all) + ")";
}

// Other work on the machine stretches every time; a load above a quarter of
// the cores is reported as loaded.
inline std::string machineLoad() {
    double load = -1;
    std::ifstream("/proc/loadavg") >> load;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    if (load < 0) return "machine load unknown; run on " + coresUsed();
    char line[160];
    std::snprintf(line, sizeof line, "machine load %.2f over %u cores (%.2f a core): %s", load, cores, load / cores,
                  load / cores >= 0.25 ? "LOADED, times run above a quiet machine's" : "quiet");
    return std::string(line) + "; run on " + coresUsed();
}

// Pads by characters, not bytes, so Persian titles line up.
inline std::string padded(const std::string& text, std::size_t width) {
    std::size_t n = 0;
    for (const unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n >= width ? text : text + std::string(width - n, ' ');
}

inline void printMachineLoad(const char* when) { std::printf("[%s: %s]\n", when, machineLoad().c_str()); }

// "met 1.25x" or "MISSED 0.40x"; the ratio is what the target asks divided by
// what was measured, so 1x and above meets it.
inline std::string verdict(double ratio) {
    char text[48];
    std::snprintf(text, sizeof text, "%s %.2fx", ratio >= 1 ? "met" : "MISSED", ratio);
    return text;
}

// A time against a limit in milliseconds: "met 1.25x of 16 ms".
inline std::string withinMs(double ms, double limitMs) {
    char text[64];
    std::snprintf(text, sizeof text, "%s of %g ms", verdict(limitMs / ms).c_str(), limitMs);
    return text;
}

// A time against a reference doing the same: "met 1.25x of SQLite".
inline std::string against(double ms, double referenceMs, const char* reference) {
    return verdict(referenceMs / ms) + " of " + reference;
}

// One indented row of a time against its limit; true when met.
inline bool limitRow(const std::string& title, double ms, double limitMs) {
    std::printf("  %s %9.2f  %s\n", padded(title, 46).c_str(), ms, withinMs(ms, limitMs).c_str());
    return ms <= limitMs;
}

}  // namespace bench
