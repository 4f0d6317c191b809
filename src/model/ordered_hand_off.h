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

// Runs `produce` on a worker thread while the caller's thread handles what
// it pushes, in the order pushed: a reader parses on one core while the
// records are made on another. The records are made, and later dropped, on
// the caller's thread, so that the memory they free serves what the caller
// makes next; each handled item goes back to the worker to be destroyed
// where it was made. Items travel in batches, and only a few batches wait
// at a time, so little is held in between.
// Every item pushed before a failure (of `produce` or of `handle`) is
// handled, none after it; the first failure in that order is thrown.
template <class Item>
class OrderedHandOff {
public:
    using Push = std::function<void(Item)>;

    static void run(const std::function<void(const Push&)>& produce, const std::function<void(Item&)>& handle,
                    std::size_t batchSize = 64, std::size_t batchesAhead = 4) {
        OrderedHandOff hand(batchSize, batchesAhead);
        hand.worker_ = std::thread([&] { hand.work(produce); });
        try {
            hand.consume(handle);
        } catch (...) {
            hand.stop();
            throw;
        }
        hand.stop();
        if (hand.failure_) std::rethrow_exception(hand.failure_);
    }

private:
    // Unwinds `produce` once the caller stopped taking items.
    struct Stopped {};

    OrderedHandOff(std::size_t batchSize, std::size_t batchesAhead)
        : batchSize_(batchSize), batchesAhead_(batchesAhead) {}

    void work(const std::function<void(const Push&)>& produce) {
        std::vector<Item> batch;
        batch.reserve(batchSize_);
        const Push push = [&](Item item) {
            batch.push_back(std::move(item));
            if (batch.size() >= batchSize_) send(batch);
        };
        std::exception_ptr failure;
        try {
            produce(push);
            if (!batch.empty()) send(batch);
        } catch (const Stopped&) {
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard lock(mutex_);
            failure_ = failure;
            produced_ = true;
        }
        changed_.notify_all();
    }

    void send(std::vector<Item>& batch) {
        std::vector<std::vector<Item>> handled;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return queue_.size() < batchesAhead_ || stopping_; });
            if (stopping_) throw Stopped{};
            queue_.push_back(std::move(batch));
            handled.swap(handled_);
        }
        changed_.notify_all();
        batch = {};
        batch.reserve(batchSize_);
    }

    void consume(const std::function<void(Item&)>& handle) {
        for (;;) {
            std::vector<Item> batch;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return !queue_.empty() || produced_; });
                if (queue_.empty()) return;
                batch = std::move(queue_.front());
                queue_.pop_front();
            }
            changed_.notify_all();
            for (Item& item : batch) handle(item);
            std::lock_guard lock(mutex_);
            handled_.push_back(std::move(batch));
        }
    }

    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        worker_.join();
    }

    const std::size_t batchSize_;
    const std::size_t batchesAhead_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<Item>> queue_;
    std::vector<std::vector<Item>> handled_;  // back from the caller, to be destroyed by the worker
    bool produced_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;  // of `produce`
    std::thread worker_;
};

}  // namespace model
