#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace model {

// Hands items to one worker thread that handles them in the order given,
// while the caller goes on making the next: a reader can parse on one core
// while the records are made on another. Items travel in batches, and only
// a few batches wait at a time, so little is held in between. The worker
// starts with the first full batch: fewer items are handled on the caller's
// thread at finish, sparing a small document a thread.
// Handled items come back to be destroyed on the caller's thread, where they
// were made: freeing them on the worker fought the caller for the allocator.
// The first failure of the handler stops the worker; the caller hears it at
// its next push or at finish. Every item before the failing one was handled;
// none after it is.
template <class Item>
class OrderedHandOff {
public:
    explicit OrderedHandOff(std::function<void(Item&)> handle, std::size_t batchSize = 256,
                            std::size_t batchesAhead = 8)
        : handle_(std::move(handle)), batchSize_(batchSize), batchesAhead_(batchesAhead) {
        batch_.reserve(batchSize_);
    }

    OrderedHandOff(const OrderedHandOff&) = delete;
    OrderedHandOff& operator=(const OrderedHandOff&) = delete;

    // Stops the worker, dropping what was not handled yet.
    ~OrderedHandOff() {
        if (!worker_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            queue_.clear();
        }
        changed_.notify_all();
        worker_.join();
    }

    // Throws the handler's failure once it failed.
    void push(Item item) {
        batch_.push_back(std::move(item));
        if (batch_.size() >= batchSize_) send();
    }

    // Returns once every item pushed is handled; throws the handler's failure.
    void finish() {
        if (!worker_.joinable()) {
            for (Item& item : batch_) handle_(item);
            batch_.clear();
            return;
        }
        if (!batch_.empty()) send();
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return (queue_.empty() && !busy_) || failure_; });
        const auto handled = std::move(handled_);
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    void send() {
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return queue_.size() < batchesAhead_ || failure_; });
        if (failure_) std::rethrow_exception(failure_);
        queue_.push_back(std::move(batch_));
        auto handled = std::move(handled_);
        handled_.clear();
        lock.unlock();
        changed_.notify_all();
        batch_ = {};
        batch_.reserve(batchSize_);
    }

    void work() {
        for (;;) {
            std::vector<Item> batch;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return !queue_.empty() || stopping_; });
                if (stopping_) return;
                batch = std::move(queue_.front());
                queue_.pop_front();
                busy_ = true;
            }
            changed_.notify_all();
            std::exception_ptr failure;
            try {
                for (Item& item : batch) handle_(item);
            } catch (...) {
                failure = std::current_exception();
            }
            {
                std::lock_guard lock(mutex_);
                handled_.push_back(std::move(batch));
                busy_ = false;
                if (failure) {
                    failure_ = failure;
                    queue_.clear();
                }
            }
            changed_.notify_all();
            if (failure) return;
        }
    }

    std::function<void(Item&)> handle_;
    const std::size_t batchSize_;
    const std::size_t batchesAhead_;
    std::vector<Item> batch_;  // the caller's, not yet sent

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<Item>> queue_;
    std::vector<std::vector<Item>> handled_;  // back from the worker, to be destroyed by the caller
    bool busy_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;

    std::thread worker_;
};

}  // namespace model
