#include "app_launch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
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

// "stage words 12345.678" into the stage and its time.
bool readMark(const std::string& line, std::string& stage, double& at) {
    const auto start = line.find(kCategory);
    const auto space = line.rfind(' ');
    if (start == std::string::npos || space == std::string::npos || space < start) return false;
    stage = line.substr(start + std::strlen(kCategory), space - start - std::strlen(kCategory));
    at = std::strtod(line.c_str() + space + 1, nullptr);
    return at > 0;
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
    std::string pending;
    bool reached = false;
    for (pollfd wait{err[0], POLLIN, 0}; !reached && nowMs() - started < kPatienceMs;) {
        if (poll(&wait, 1, 200) <= 0) continue;
        char chunk[4096];
        const ssize_t n = read(err[0], chunk, sizeof chunk);
        if (n <= 0) break;
        pending.append(chunk, std::size_t(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::string stage;
            double at = 0;
            if (!readMark(pending.substr(0, end), stage, at)) continue;
            // The second "process" is the program run again.
            result.marks.emplace(stage == "process" && result.marks.count(stage) ? "rerun" : stage, at - started);
            reached |= stage == until;
        }
    }
    kill(child, SIGTERM);
    close(err[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.peakMb = double(usage.ru_maxrss) / 1024;
    if (!reached) throw std::runtime_error("benchmark: " + program + " never reached \"" + until + "\"");
    return result;
}

}  // namespace startup_bench
