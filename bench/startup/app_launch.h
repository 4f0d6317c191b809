#pragma once

#include <map>
#include <string>

namespace startup_bench {

// One start of the application as a user starts it, read from its start-up
// marks: when each stage ended, in milliseconds after the launch.
struct Launch {
    // The process's resident memory at a mark, in MB: then, and the most it had held by then.
    struct Memory {
        double residentMb = 0;
        double peakMb = 0;
    };
    // The first mark of each stage; "rerun" for the second "process", the program run again.
    std::map<std::string, double> marks;
    std::map<std::string, Memory> memory;
    double peakMb = 0;  // the most memory the program held until it was ended (the last run of it)
};

// Starts `program --data-dir dir` on the offscreen platform with the marks
// turned on, waits for the mark `until` (30 s at most) and ends the program.
// Throws when the mark never came.
Launch launch(const std::string& program, const std::string& dir, const std::string& until);

// Runs `program dir` with this program's output and waits for it; its exit status, -1 when it did not start or
// ended by a signal.
int runBeside(const std::string& program, const std::string& dir);

}  // namespace startup_bench
