#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>
#include <QThreadPool>
#include <exception>
#include <memory>
#include <type_traits>

#include "password_hasher.h"

namespace services {

// Operator passwords hashed and checked away from the window's thread: each
// hash costs a fraction of a second by design, and the window must go on
// answering meanwhile. The work runs on threads of the service's own, never
// on the global pool, and each answer comes as a future; a failure travels
// in the future as the exception the work threw.
class PasswordService {
public:
    explicit PasswordService(PasswordHasher hasher = PasswordHasher());
    // Drops work not yet started; waits only for a hash under way.
    ~PasswordService();
    PasswordService(const PasswordService&) = delete;
    PasswordService& operator=(const PasswordService&) = delete;

    QFuture<QString> hash(const QString& password) const;
    QFuture<PasswordHasher::Verdict> verify(const QString& password, const QString& stored) const;

    // Any other password work (re-hashing many at once): `work` is called
    // with the hasher on one of the service's threads, so it must hold its
    // own copies of what it reads.
    template <class Work>
    auto run(Work work) const -> QFuture<std::invoke_result_t<Work, const PasswordHasher&>>;

private:
    PasswordHasher hasher_;
    std::unique_ptr<QThreadPool> pool_;
};

template <class Work>
auto PasswordService::run(Work work) const -> QFuture<std::invoke_result_t<Work, const PasswordHasher&>> {
    using Result = std::invoke_result_t<Work, const PasswordHasher&>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    pool_->start([promise, work = std::move(work), hasher = hasher_]() mutable {
        try {
            if constexpr (std::is_void_v<Result>)
                work(hasher);
            else
                promise->addResult(work(hasher));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

}  // namespace services
