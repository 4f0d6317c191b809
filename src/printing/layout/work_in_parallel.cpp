/*
 * Shares out numbered items between pool threads and the caller through one atomic counter, then
 * waits until every item is counted done.
 */
#include "work_in_parallel.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace printing {

void workInParallel(size_t count, const std::function<void(size_t)>& work) {
    struct Shared {
        size_t count = 0;
        const std::function<void(size_t)>* work = nullptr;
        std::atomic<size_t> next = 0;
        std::atomic<size_t> left = 0;
        std::mutex mutex;
        std::condition_variable done;
        std::exception_ptr failure;  // the first, under the mutex
    };
    // Each helper holds its own reference, so one that starts after the caller has returned still
    // finds a live counter.
    const auto shared = std::make_shared<Shared>();
    shared->count = count;
    shared->work = &work;
    shared->left = count;
    const auto takeOnward = [](Shared& run) {
        // The increment hands each index to one thread only.
        for (size_t k; (k = run.next++) < run.count;) {
            try {
                (*run.work)(k);
            } catch (...) {
                const std::lock_guard lock(run.mutex);
                if (!run.failure) run.failure = std::current_exception();
            }
            // Taking the mutex before notifying keeps the wake-up from falling between the
            // caller's check and its sleep.
            if (--run.left == 0) {
                const std::lock_guard lock(run.mutex);
                run.done.notify_all();
            }
        }
    };
    QThreadPool& pool = *QThreadPool::globalInstance();
    // The caller works too, so five items need at most four helpers and one item needs none.
    const size_t helpers = ThreadFlag<WorkOnThisThread>::raised()
                               ? 0
                               : std::min(count > 0 ? count - 1 : 0, size_t(std::max(pool.maxThreadCount(), 0)));
    for (size_t k = 0; k < helpers; ++k) pool.start([shared, takeOnward] { takeOnward(*shared); });
    takeOnward(*shared);
    std::unique_lock lock(shared->mutex);
    shared->done.wait(lock, [&] { return shared->left == 0; });
    if (shared->failure) std::rethrow_exception(shared->failure);
}

}  // namespace printing
