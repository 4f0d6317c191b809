/*
 * Runs work on std::thread, either one thread per task or one lazily started thread per queue. A
 * queue's poster and its worker share the deque and two flags under one mutex, and one condition
 * variable signals every change, both new work for the worker and finished work for a draining
 * caller. Destroying a task or a queue blocks until its work has ended.
 */
#include "background_runner.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace dorv {

namespace {

class ThreadTask final : public BackgroundTask {
public:
    explicit ThreadTask(std::function<void()> work) : thread_(std::move(work)) {}
    // Destroying a std::thread that is still joinable terminates the program, so the join must
    // come first; after an explicit wait it does nothing.
    ~ThreadTask() override { wait(); }
    void wait() override {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

// A box that is never written never gets a thread.
class ThreadQueue final : public SerialQueue {
public:
    ~ThreadQueue() override {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void post(std::function<void()> work) override {
        {
            const std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
            // Started under the lock, so that two posts cannot both start a thread; the new one
            // blocks in serve until the lock is released.
            if (!thread_.joinable()) thread_ = std::thread([this] { serve(); });
        }
        changed_.notify_all();
    }

    void drain() override {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return work_.empty() && !busy_; });
    }

private:
    // Runs the pieces in order until the queue is destroyed, finishing
    // those posted before that.
    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            // Empty here means stopping, since the wait lets nothing else through; work still
            // queued at destruction runs first.
            if (work_.empty()) return;
            auto work = std::move(work_.front());
            work_.pop_front();
            busy_ = true;
            lock.unlock();
            work();
            // Drops what the work captured while the mutex is free and before busy_ clears, so it
            // is gone by the time drain returns.
            work = nullptr;
            lock.lock();
            busy_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> work_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<BackgroundTask> ThreadRunner::start(std::function<void()> work) {
    return std::make_unique<ThreadTask>(std::move(work));
}

std::unique_ptr<SerialQueue> ThreadRunner::makeQueue() { return std::make_unique<ThreadQueue>(); }

}  // namespace dorv
