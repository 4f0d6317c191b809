/*
 * Lets several callbacks hold copies of one promise and settle its future once. The copies share
 * one QPromise, started on construction, so the future can be handed out before any work begins.
 */
#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>
#include <memory>

namespace backup {

// One future's promise, shared by the callbacks that may settle it; only the
// first settling counts.
template <class T>
class DrivePromise {
public:
    DrivePromise() : promise_(std::make_shared<QPromise<T>>()) { promise_->start(); }

    QFuture<T> future() const { return promise_->future(); }

    template <class... Value>
    void resolve(Value&&... value) const {
        // Testing and finishing are separate steps, so the callbacks that settle must not race on
        // different threads.
        if (promise_->future().isFinished()) return;
        if constexpr (sizeof...(Value) > 0) promise_->addResult(std::forward<Value>(value)...);
        promise_->finish();
    }
    void fail(std::exception_ptr error) const {
        if (promise_->future().isFinished()) return;
        promise_->setException(error);
        promise_->finish();
    }
    template <class Error>
    void fail(const QString& text) const {
        fail(std::make_exception_ptr(Error(text.toStdString())));
    }

private:
    std::shared_ptr<QPromise<T>> promise_;
};

}  // namespace backup
