#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of the process grows past `limit` bytes: a write
// past it fails (EFBIG), as it would on a disk that has no room left, rather
// than the process being stopped by SIGXFSZ. Whatever a test writes before,
// its folders and fixtures, is to be written first.
class FailingDisk {
public:
    explicit FailingDisk(rlim_t limit = 0) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit now = before_;
        now.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &now);
    }
    ~FailingDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

private:
    rlimit before_{};
    void (*signalBefore_)(int) = SIG_DFL;
};
