#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "long_jobs.h"

namespace jobs {

// The one way a page's long work hands its result back: a job (or any
// future) runs, then a callback runs on the thread of a context object, and
// not at all once that object is gone (the user went back).
//
// Not QFuture::then(context, ...): Qt 6.4 runs such a continuation a second
// time when the work finishes on another thread while the continuation is
// being attached, with its promise moved away, which crashes in
// QFutureInterfaceBase::reportStarted. A watcher takes the state under the
// future's own lock.

// The work ended without a result: cancelled, or its context went first.
class Dropped : public std::runtime_error {
public:
    Dropped() : std::runtime_error("the work was dropped before it ended") {}
};

// What a finished future holds: its result, else its failure thrown again,
// else Dropped.
template <class T>
T take(QFuture<T> done) {
    done.waitForFinished();  // throws the failure, if there is one
    if constexpr (std::is_void_v<T>) {
        if (done.isCanceled()) throw Dropped();
    } else {
        if (done.isCanceled() || done.resultCount() == 0) throw Dropped();
        return done.result();
    }
}

namespace detail {

template <class T>
struct Flat {
    using type = T;
    static constexpr bool future = false;
};
template <class U>
struct Flat<QFuture<U>> {
    using type = U;
    static constexpr bool future = true;
};

template <class T>
void settle(QPromise<T>& promise, const QFuture<T>& done) {
    try {
        if constexpr (std::is_void_v<T>)
            take(done);
        else
            promise.addResult(take(done));
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
}

}  // namespace detail

// Calls `callback` with `future` once it has finished, on `context`'s
// thread, and gives what the callback returns (or throws) as a future; a
// callback that returns a future gives that future's outcome. When `context`
// goes first the callback is never called and the future given back ends
// without a result (take() throws Dropped). Call it on `context`'s thread.
template <class T, class Callback>
auto thenCallback(QFuture<T> future, QObject* context, Callback callback)
    -> QFuture<typename detail::Flat<std::invoke_result_t<Callback, QFuture<T>>>::type> {
    using Returned = std::invoke_result_t<Callback, QFuture<T>>;
    using Result = typename detail::Flat<Returned>::type;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> answer = promise->future();
    promise->start();
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, future, promise, context, callback = std::move(callback)]() mutable {
                         watcher->deleteLater();
                         try {
                             if constexpr (detail::Flat<Returned>::future) {
                                 thenCallback(callback(future), context, [promise](const QFuture<Result>& done) {
                                     detail::settle(*promise, done);
                                 });
                                 return;
                             } else if constexpr (std::is_void_v<Result>) {
                                 callback(future);
                             } else {
                                 promise->addResult(callback(future));
                             }
                         } catch (...) {
                             promise->setException(std::current_exception());
                         }
                         promise->finish();
                     });
    watcher->setFuture(future);
    return answer;
}

// Runs `task` on the long jobs' pool (jobs::run), then `callback` with its
// finished future on `context`'s thread, dropped when `context` has gone.
template <class Task, class Callback>
auto runThenCallback(Task&& task, QObject* context, Callback callback) {
    return thenCallback(run(std::forward<Task>(task)), context, std::move(callback));
}

}  // namespace jobs
