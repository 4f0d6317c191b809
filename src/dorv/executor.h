#pragma once

#include <deque>
#include <functional>

namespace dorv {

// Runs a task in a later turn of the application's event loop. The store
// delivers change events and flushes written boxes through it.
class Executor {
public:
    virtual ~Executor() = default;
    virtual void post(std::function<void()> task) = 0;
};

// An executor whose turns are run by hand: tests, and tools without an event loop.
class ManualExecutor final : public Executor {
public:
    void post(std::function<void()> task) override { tasks_.push_back(std::move(task)); }
    // Runs tasks, including those posted meanwhile, until none is left.
    void runAll() {
        while (!tasks_.empty()) {
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            task();
        }
    }
    std::size_t pending() const { return tasks_.size(); }

private:
    std::deque<std::function<void()>> tasks_;
};

}  // namespace dorv
