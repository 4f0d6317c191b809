#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace model {

// Makes `count` numbered results on a few worker threads and hands each to
// `take` on the caller's thread, in number order: a writer can make a
// document's text on several cores while it compresses what is done. Only
// `ahead` results are made before the caller took the earlier ones, so
// little is held. A failure to make a result reaches the caller where that
// result would have; a failure of `take` stops the workers. With a single
// result no thread is started.
template <class Result>
void makeInOrder(std::size_t count, const std::function<Result(std::size_t)>& make,
                 const std::function<void(std::size_t, Result&)>& take, std::size_t workers = 3,
                 std::size_t ahead = 12) {
    if (count <= 1 || workers == 0) {
        for (std::size_t i = 0; i < count; ++i) {
            Result result = make(i);
            take(i, result);
        }
        return;
    }
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr failure;
    };
    std::vector<Slot> slots(ahead);  // result i waits in slot i % ahead
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;   // the next to make
    std::size_t taken = 0;  // the results taken so far
    bool stopping = false;

    const auto work = [&] {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stopping || next >= count || next < taken + ahead; });
                if (stopping || next >= count) return;
                i = next++;
            }
            Slot made;
            try {
                made.result.emplace(make(i));
            } catch (...) {
                made.failure = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                slots[i % ahead] = std::move(made);
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    const auto stop = [&] {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        for (auto& thread : threads) thread.join();
    };
    try {
        for (std::size_t w = 0; w < std::min(workers, count); ++w) threads.emplace_back(work);
        for (std::size_t i = 0; i < count; ++i) {
            Slot slot;
            {
                std::unique_lock lock(mutex);
                Slot& waiting = slots[i % ahead];
                changed.wait(lock, [&] { return waiting.result || waiting.failure; });
                slot = std::move(waiting);
                waiting = {};
                taken = i + 1;
            }
            changed.notify_all();
            if (slot.failure) std::rethrow_exception(slot.failure);
            take(i, *slot.result);
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
}

}  // namespace model
