#pragma once

#include <QPromise>
#include <QtTest>
#include <deque>
#include <memory>

#include "page_kit/pictures/preview_compressor.h"
#include "picture_test_support.h"

namespace imaging_test {

using imaging::PreviewCompressor;

// A worker that holds every job until the test lets it run, so a test
// decides when a compression "finishes".
class HeldWorker {
public:
    PreviewCompressor::Worker worker() {
        return [this](PreviewCompressor::Job job) {
            auto promise = std::make_shared<QPromise<PreviewCompressor::Result>>();
            promise->start();
            held_.push_back({std::move(job), promise});
            ++started_;
            return promise->future();
        };
    }
    int held() const { return int(held_.size()); }
    int started() const { return started_; }
    // Runs the oldest held job and lets its result travel back.
    void finishNext() {
        QVERIFY(!held_.empty());
        Held next = std::move(held_.front());
        held_.pop_front();
        next.promise->addResult(next.job());
        next.promise->finish();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private:
    struct Held {
        PreviewCompressor::Job job;
        std::shared_ptr<QPromise<PreviewCompressor::Result>> promise;
    };
    std::deque<Held> held_;
    int started_ = 0;
};

// Jobs run at once, on the calling thread.
inline PreviewCompressor::Worker immediateWorker() {
    return [](PreviewCompressor::Job job) { return QtFuture::makeReadyFuture(job()); };
}

}  // namespace imaging_test
