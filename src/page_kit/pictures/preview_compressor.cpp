/*
 * Runs compressions through a worker and delivers the newest result. request either starts a run
 * or replaces the waiting request; done drops outdated results, starts the waiting request or
 * emits. Run numbers tie each answer to its request, and steps queued by whenIdle follow once
 * nothing is running.
 */
#include "preview_compressor.h"

#include <QtConcurrent/QtConcurrentRun>

#include "common/jobs/run_then_callback.h"
#include "image_compressor.h"

namespace imaging {

PreviewCompressor::Worker PreviewCompressor::concurrentWorker() {
    return [](Job job) { return QtConcurrent::run(std::move(job)); };
}

PreviewCompressor::PreviewCompressor(Worker worker, QObject* parent) : QObject(parent), worker_(std::move(worker)) {}

void PreviewCompressor::request(QByteArray source, CompressionSettings settings) {
    Request next{std::move(source), settings};
    if (isBusy()) {
        waiting_ = std::move(next);
        return;
    }
    start(std::move(next));
}

void PreviewCompressor::start(Request request) {
    const quint64 run = ++lastRun_;
    running_ = run;
    // The job owns its request and touches no member, since it may run on another thread. An
    // exception ends as none, like an unreadable picture.
    Job job = [request = std::move(request)]() -> Result {
        try {
            return compressImage(request.source, request.settings);
        } catch (...) {
            return std::nullopt;
        }
    };
    // A result that arrives after the compressor is gone reaches nobody.
    jobs::thenCallback(worker_(std::move(job)), this, [this, run](const QFuture<Result>& future) {
        done(run, future.resultCount() > 0 ? future.result() : Result());
    });
}

void PreviewCompressor::done(quint64 run, const Result& result) {
    // After cancel, running_ is 0 or the number of a later run, so the late answer is dropped
    // here.
    if (run != running_) return;
    // With A running, requests B and C leave only C waiting; A's result is skipped and C starts.
    if (waiting_) {
        Request next = std::move(*waiting_);
        waiting_.reset();
        start(std::move(next));
        return;
    }
    // Cleared before the signal, so a slot may request a new run at once; becomeIdle then finds it
    // busy and holds the queued steps.
    running_ = 0;
    emit finished(result);
    becomeIdle();
}

void PreviewCompressor::cancel() {
    waiting_.reset();
    running_ = 0;
    becomeIdle();
}

void PreviewCompressor::whenIdle(std::function<void()> then) {
    if (isBusy()) {
        whenIdle_.push_back(std::move(then));
        return;
    }
    then();
}

// One at a time: a step that starts a new run leaves the later ones waiting
// for it.
void PreviewCompressor::becomeIdle() {
    while (!isBusy() && !whenIdle_.empty()) {
        // Taken off the list before it runs, because the step may itself call whenIdle and change
        // the list.
        std::function<void()> then = std::move(whenIdle_.front());
        whenIdle_.erase(whenIdle_.begin());
        then();
    }
}

}  // namespace imaging
