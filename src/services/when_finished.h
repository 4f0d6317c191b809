#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace services {

// Calls `done` with `future` once it has finished, on `context`'s thread, and
// gives what `done` returns (or throws) as a future. Use it instead of
// `future.then(context, ...)` for a future that finishes on another thread:
// Qt 6.4 runs such a continuation a second time when the work finishes while
// the continuation is being attached, with its promise moved away, which
// crashes in QFutureInterfaceBase::reportStarted. A watcher takes the state
// under the future's own lock. When `context` goes first, `done` is never
// called and the future given back is cancelled.
template <class T, class Done>
auto whenFinished(QFuture<T> future, QObject* context, Done done) -> QFuture<std::invoke_result_t<Done, QFuture<T>>> {
    using Result = std::invoke_result_t<Done, QFuture<T>>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> answer = promise->future();
    promise->start();
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, future, promise, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         try {
                             if constexpr (std::is_void_v<Result>)
                                 done(future);
                             else
                                 promise->addResult(done(future));
                         } catch (...) {
                             promise->setException(std::current_exception());
                         }
                         promise->finish();
                     });
    watcher->setFuture(future);
    return answer;
}

}  // namespace services
