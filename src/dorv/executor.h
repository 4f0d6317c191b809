#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace dorv {

// Runs a task in a later turn of the application's event loop. The store
// delivers change events and queues the flushes of written boxes through
// it, and work on other threads (a compaction's copy asking for its switch,
// a failed flush) comes back through it, so `post` must accept tasks from
// any thread.
class Executor {
public:
    virtual ~Executor() = default;
    virtual void post(std::function<void()> task) = 0;
};

// An executor whose turns are run by hand: tests, and tools without an event loop.
class ManualExecutor final : public Executor {
public:
    void post(std::function<void()> task) override {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // Runs tasks, including those posted meanwhile, until none is left.
    void runAll() {
        while (auto task = take()) task();
    }
    std::size_t pending() const {
        const std::lock_guard lock(mutex_);
        return tasks_.size();
    }

private:
    std::function<void()> take() {
        const std::lock_guard lock(mutex_);
        if (tasks_.empty()) return nullptr;
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        return task;
    }

    mutable std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace dorv
