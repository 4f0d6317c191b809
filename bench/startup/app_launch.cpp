#include "app_launch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace startup_bench {

namespace {

constexpr const char* kCategory = "tarvo.startup: ";
constexpr int kPatienceMs = 30000;

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The environment as a user's, with the offscreen platform and the marks on;
// without a huge-page tunable, so the program decides whether to run itself
// again as it does for a user.
std::vector<std::string> environment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "GLIBC_TUNABLES=", 15) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 &&
            std::strncmp(*e, "QT_LOGGING_RULES=", 17) != 0)
            env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("QT_LOGGING_RULES=tarvo.startup.info=true");
    return env;
}

// "stage words 12345.678 4096 8192" into the stage, its time and the memory
// then (KiB resident, and the most so far).
struct Mark {
    std::string stage;
    double at = 0;
    Launch::Memory memory;
};

bool readMark(const std::string& line, Mark& mark) {
    const auto start = line.find(kCategory);
    if (start == std::string::npos) return false;
    std::istringstream words(line.substr(start + std::strlen(kCategory)));
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.size() < 4) return false;
    const std::size_t n = parts.size();
    mark.stage.clear();
    for (std::size_t i = 0; i + 3 < n; ++i) mark.stage += (i ? " " : "") + parts[i];
    mark.at = std::strtod(parts[n - 3].c_str(), nullptr);
    mark.memory = {std::strtod(parts[n - 2].c_str(), nullptr) / 1024, std::strtod(parts[n - 1].c_str(), nullptr) / 1024};
    return mark.at > 0;
}

// The most memory the running program has held, as the system counts it.
// Not the child's ru_maxrss from wait4: a spawned child shares the
// launcher's memory until it runs the program, so that figure starts from
// the launcher's own peak (the large shop it generated).
double peakResidentMb(pid_t child) {
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    double kb = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:") status >> kb;
    return kb / 1024;
}

// A launch that never reached its mark: crashed, gave up, or still running.
std::string howItEnded(bool ended, int status) {
    if (!ended) return "was still running after " + std::to_string(kPatienceMs / 1000) + " s";
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return "crashed with signal " + std::to_string(signal) + " (" + strsignal(signal) + ")" +
               (WCOREDUMP(status) ? ", core dumped," : "");
    }
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

Launch launch(const std::string& program, const std::string& dir, const std::string& until) {
    int err[2];
    if (pipe(err) != 0) throw std::runtime_error("benchmark: no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::string self = program, option = "--data-dir", folder = dir;
    char* argv[] = {self.data(), option.data(), folder.data(), nullptr};
    std::vector<std::string> env = environment();
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    const double started = nowMs();
    pid_t child = 0;
    const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    if (failed) {
        close(err[0]);
        throw std::runtime_error("benchmark: cannot start " + program);
    }

    Launch result;
    std::string pending, last = "none";
    bool reached = false, ended = false;
    for (pollfd wait{err[0], POLLIN, 0}; !reached && nowMs() - started < kPatienceMs;) {
        if (poll(&wait, 1, 200) <= 0) continue;
        char chunk[4096];
        const ssize_t n = read(err[0], chunk, sizeof chunk);
        // Its error output closes only when the program ends.
        ended = n == 0;
        if (n <= 0) break;
        pending.append(chunk, std::size_t(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            Mark mark;
            if (!readMark(pending.substr(0, end), mark)) continue;
            // The second "process" is the program run again.
            const std::string stage = mark.stage == "process" && result.marks.count(mark.stage) ? "rerun" : mark.stage;
            result.marks.emplace(stage, mark.at - started);
            result.memory.emplace(stage, mark.memory);
            reached |= stage == until;
            last = stage;
        }
    }
    result.peakMb = peakResidentMb(child);
    if (!ended) kill(child, SIGTERM);
    close(err[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!reached) throw std::runtime_error("benchmark: " + program + " " + howItEnded(ended, status) + " before \"" +
                                           until + "\" (its last mark: \"" + last + "\")");
    return result;
}

int runBeside(const std::string& program, const std::string& dir) {
    std::fflush(stdout);
    std::string self = program, folder = dir;
    char* argv[] = {self.data(), folder.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace startup_bench
