#pragma once

#include <QSemaphore>

#include "common/jobs/long_jobs.h"

// Holds the one thread left to the long jobs until released, so a job started
// meanwhile waits its turn and a test can act while it waits. Gives the pool
// its threads back, once every job has ended, when it goes.
class HeldJobs {
public:
    HeldJobs() : threads_(jobs::pool().maxThreadCount()) {
        jobs::pool().setMaxThreadCount(1);
        jobs::pool().start([this] { gate_.acquire(); });
    }
    ~HeldJobs() {
        release();
        jobs::pool().waitForDone();
        jobs::pool().setMaxThreadCount(threads_);
    }
    HeldJobs(const HeldJobs&) = delete;
    HeldJobs& operator=(const HeldJobs&) = delete;

    void release() {
        if (released_) return;
        released_ = true;
        gate_.release();
    }

private:
    const int threads_;
    QSemaphore gate_;
    bool released_ = false;
};
