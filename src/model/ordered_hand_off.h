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

// How much may be on its way at once: items travel in batches of at most
// `batchSize`, and at most `batchesAhead` batches wait. With `weigh`, what
// has been pushed and not yet destroyed weighs at most `mostWeight` (or a
// single batch, when one alone weighs more), and a batch goes as soon as it
// weighs a quarter of that: a few large items are not held back for more.
template <class Item>
struct HandOffBounds {
    std::size_t batchSize = 64;
    std::size_t batchesAhead = 4;
    std::function<std::size_t(const Item&)> weigh;
    std::size_t mostWeight = 0;
};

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
                    HandOffBounds<Item> bounds = {}) {
        OrderedHandOff hand(std::move(bounds));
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

    struct Batch {
        std::vector<Item> items;
        std::size_t weight = 0;
    };

    explicit OrderedHandOff(HandOffBounds<Item> bounds) : bounds_(std::move(bounds)) {}

    void work(const std::function<void(const Push&)>& produce) {
        Batch batch;
        batch.items.reserve(bounds_.batchSize);
        const Push push = [&](Item item) {
            if (bounds_.weigh) batch.weight += bounds_.weigh(item);
            batch.items.push_back(std::move(item));
            if (batch.items.size() >= bounds_.batchSize || (bounds_.weigh && batch.weight >= bounds_.mostWeight / 4))
                send(batch);
        };
        std::exception_ptr failure;
        try {
            produce(push);
            if (!batch.items.empty()) send(batch);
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

    bool roomFor(const Batch& batch) const {
        if (queue_.size() >= bounds_.batchesAhead) return false;
        return !bounds_.weigh || outstanding_ == 0 || outstanding_ + batch.weight <= bounds_.mostWeight;
    }

    void send(Batch& batch) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (stopping_) throw Stopped{};
            if (!handled_.empty()) {
                // Destroyed here, where they were made, and outside the lock.
                std::vector<Batch> handled;
                handled.swap(handled_);
                lock.unlock();
                std::size_t freed = 0;
                for (const Batch& done : handled) freed += done.weight;
                handled.clear();
                lock.lock();
                outstanding_ -= freed;
                continue;
            }
            if (roomFor(batch)) break;
            changed_.wait(lock);
        }
        outstanding_ += batch.weight;
        queue_.push_back(std::move(batch));
        lock.unlock();
        changed_.notify_all();
        batch = {};
        batch.items.reserve(bounds_.batchSize);
    }

    void consume(const std::function<void(Item&)>& handle) {
        for (;;) {
            Batch batch;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return !queue_.empty() || produced_; });
                if (queue_.empty()) return;
                batch = std::move(queue_.front());
                queue_.pop_front();
            }
            changed_.notify_all();
            for (Item& item : batch.items) handle(item);
            {
                std::lock_guard lock(mutex_);
                handled_.push_back(std::move(batch));
            }
            changed_.notify_all();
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

    const HandOffBounds<Item> bounds_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Batch> queue_;
    std::vector<Batch> handled_;  // back from the caller, to be destroyed by the worker
    std::size_t outstanding_ = 0;  // the weight pushed and not yet destroyed
    bool produced_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;  // of `produce`
    std::thread worker_;
};

}  // namespace model
