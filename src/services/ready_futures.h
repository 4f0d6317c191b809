#pragma once

#include <QFuture>
#include <QPromise>
#include <exception>
#include <utility>

namespace services {

// Futures that are finished when they are made, for stores that answer at
// once and for calls refused before they start.
template <class T>
QFuture<T> readyFuture(T value) {
    QPromise<T> promise;
    QFuture<T> future = promise.future();
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return future;
}

inline QFuture<void> readyFuture() {
    QPromise<void> promise;
    QFuture<void> future = promise.future();
    promise.start();
    promise.finish();
    return future;
}

template <class T>
QFuture<T> failedFuture(std::exception_ptr error) {
    QPromise<T> promise;
    QFuture<T> future = promise.future();
    promise.start();
    promise.setException(std::move(error));
    promise.finish();
    return future;
}

}  // namespace services
