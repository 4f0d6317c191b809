#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace dorv {

// One piece of work started by a BackgroundRunner.
class BackgroundTask {
public:
    virtual ~BackgroundTask() = default;
    // Returns once the work has ended (running it now if it never started).
    virtual void wait() = 0;
};

// Runs long file work (a compaction's copy) away from the owning thread, so
// that no write waits for it. The work touches no box state; what it leads
// to is posted back to the owning thread through the executor.
class BackgroundRunner {
public:
    virtual ~BackgroundRunner() = default;
    virtual std::unique_ptr<BackgroundTask> start(std::function<void()> work) = 0;
};

// One thread per piece of work: compactions are rare and each box runs at
// most one at a time.
class ThreadRunner final : public BackgroundRunner {
public:
    std::unique_ptr<BackgroundTask> start(std::function<void()> work) override;
};

// Work that runs only when told to, on the calling thread: tests step
// through a compaction deterministically with it.
class ManualRunner final : public BackgroundRunner {
public:
    std::unique_ptr<BackgroundTask> start(std::function<void()> work) override {
        auto job = std::make_shared<Job>(std::move(work));
        queue_.push_back(job);
        return std::make_unique<Task>(job);
    }
    // Runs every piece of work started so far, oldest first.
    void runAll() {
        while (!queue_.empty()) {
            auto job = queue_.front();
            queue_.pop_front();
            job->run();
        }
    }
    std::size_t pending() const { return queue_.size(); }

private:
    struct Job {
        explicit Job(std::function<void()> w) : work(std::move(w)) {}
        void run() {
            if (auto w = std::exchange(work, nullptr)) w();
        }
        std::function<void()> work;
    };
    class Task final : public BackgroundTask {
    public:
        explicit Task(std::shared_ptr<Job> job) : job_(std::move(job)) {}
        void wait() override { job_->run(); }

    private:
        std::shared_ptr<Job> job_;
    };

    std::deque<std::shared_ptr<Job>> queue_;
};

}  // namespace dorv
