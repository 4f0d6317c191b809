#pragma once

#include <QThreadPool>

// Qt's global pool at a number of threads for as long as it lives, so that a
// document drawn in parts is drawn so on a machine of any number of cores.
class PoolThreads {
public:
    explicit PoolThreads(int threads) : previous_(QThreadPool::globalInstance()->maxThreadCount()) {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~PoolThreads() { QThreadPool::globalInstance()->setMaxThreadCount(previous_); }
    PoolThreads(const PoolThreads&) = delete;
    PoolThreads& operator=(const PoolThreads&) = delete;

private:
    int previous_;
};
