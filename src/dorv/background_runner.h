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

// Pieces of work of one owner (a box's flushes), run one after another in
// the order they were posted.
class SerialQueue {
public:
    // Waits for the work posted so far.
    virtual ~SerialQueue() = default;
    // The work must not throw: it reports its own failures.
    virtual void post(std::function<void()> work) = 0;
    // Returns once every piece posted so far has ended (running now those
    // that never started). Never called from inside a piece of the queue.
    virtual void drain() = 0;
};

// Runs file work away from the owning thread, so that no write waits for
// it: a compaction's copy, and each box's flushes to the disk. The work
// touches no box state; what it leads to is posted back to the owning
// thread through the executor.
class BackgroundRunner {
public:
    virtual ~BackgroundRunner() = default;
    virtual std::unique_ptr<BackgroundTask> start(std::function<void()> work) = 0;
    virtual std::unique_ptr<SerialQueue> makeQueue() = 0;
    // Whether started work runs while the owning thread goes on, so that it
    // may wait for what the owning thread does next.
    virtual bool concurrent() const = 0;
};

// One thread per piece of work: compactions are rare and each box runs at
// most one at a time. One thread per queue, started by its first piece.
class ThreadRunner final : public BackgroundRunner {
public:
    std::unique_ptr<BackgroundTask> start(std::function<void()> work) override;
    std::unique_ptr<SerialQueue> makeQueue() override;
    bool concurrent() const override { return true; }
};

// Work that runs only when told to, on the calling thread: tests step
// through a compaction and the flushes deterministically with it.
class ManualRunner final : public BackgroundRunner {
public:
    std::unique_ptr<BackgroundTask> start(std::function<void()> work) override {
        auto job = std::make_shared<Job>(std::move(work));
        queue_.push_back(job);
        return std::make_unique<Task>(job);
    }
    std::unique_ptr<SerialQueue> makeQueue() override { return std::make_unique<Queue>(queued_); }
    bool concurrent() const override { return false; }
    // Runs every piece of work started so far, oldest first.
    void runAll() { runJobs(queue_); }
    std::size_t pending() const { return queue_.size(); }
    // Runs every piece posted to the queues so far, oldest first; gives how
    // many were posted.
    std::size_t runQueued() {
        const std::size_t posted = queued_.size();
        runJobs(queued_);
        return posted;
    }

private:
    struct Job {
        explicit Job(std::function<void()> w) : work(std::move(w)) {}
        void run() {
            if (auto w = std::exchange(work, nullptr)) w();
        }
        std::function<void()> work;
    };
    using Jobs = std::deque<std::shared_ptr<Job>>;
    static void runJobs(Jobs& jobs) {
        while (!jobs.empty()) {
            auto job = jobs.front();
            jobs.pop_front();
            job->run();
        }
    }
    // Each piece is listed both in its own queue and in the runner's, and
    // runs once, from whichever gets to it first.
    class Queue final : public SerialQueue {
    public:
        explicit Queue(Jobs& all) : all_(all) {}
        ~Queue() override { drain(); }
        void post(std::function<void()> work) override {
            auto job = std::make_shared<Job>(std::move(work));
            all_.push_back(job);
            own_.push_back(job);
        }
        void drain() override { runJobs(own_); }

    private:
        Jobs& all_;
        Jobs own_;
    };
    class Task final : public BackgroundTask {
    public:
        explicit Task(std::shared_ptr<Job> job) : job_(std::move(job)) {}
        void wait() override { job_->run(); }

    private:
        std::shared_ptr<Job> job_;
    };

    Jobs queue_;
    Jobs queued_;
};

}  // namespace dorv
