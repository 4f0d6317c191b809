#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace bench {

// Rows reach a pipe as they are printed, so a crash loses nothing already measured.
inline void flushEachLine() { std::setvbuf(stdout, nullptr, _IOLBF, 0); }

// Other work on the machine stretches every time; a load above a quarter of
// the cores is reported as loaded.
inline std::string machineLoad() {
    double load = -1;
    std::ifstream("/proc/loadavg") >> load;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    if (load < 0) return "machine load unknown";
    char line[160];
    std::snprintf(line, sizeof line, "machine load %.2f over %u cores (%.2f a core): %s", load, cores, load / cores,
                  load / cores >= 0.25 ? "LOADED, times run above a quiet machine's" : "quiet");
    return line;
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

}  // namespace bench
