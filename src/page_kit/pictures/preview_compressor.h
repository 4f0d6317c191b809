#pragma once

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "compression_settings.h"

namespace imaging {

// Runs compressions away from the user-interface thread, one at a time, and
// hands their results back on it. A request made while a run is under way
// waits for it; only the newest waiting request is kept, and the result of a
// run that a newer request overtook is never shown. So what is shown in the
// end always comes from the newest settings.
class PreviewCompressor final : public QObject {
    Q_OBJECT
public:
    using Result = std::optional<QByteArray>;
    using Job = std::function<Result()>;
    // Starts a job and yields its future. The result is taken back on the
    // thread the compressor lives on. Tests hand in one they answer themselves.
    using Worker = std::function<QFuture<Result>(Job)>;

    // The application's worker: the job runs on Qt's thread pool.
    static Worker concurrentWorker();

    explicit PreviewCompressor(Worker worker = concurrentWorker(), QObject* parent = nullptr);

    void request(QByteArray source, CompressionSettings settings);
    // Forgets the waiting request and the result of the run under way.
    void cancel();
    // A run is under way or waiting.
    bool isBusy() const { return running_ != 0; }
    // Runs `then` once nothing is under way or waiting any more: at once
    // when idle, else after the newest result was delivered (or cancelled).
    void whenIdle(std::function<void()> then);

signals:
    // The result of the newest request; none when its bytes hold no picture.
    void finished(const imaging::PreviewCompressor::Result& bytes);

private:
    struct Request {
        QByteArray source;
        CompressionSettings settings;
    };

    void start(Request request);
    void done(quint64 run, const Result& result);
    void becomeIdle();

    Worker worker_;
    quint64 running_ = 0;  // the run whose result counts; 0 for none
    quint64 lastRun_ = 0;
    std::optional<Request> waiting_;
    std::vector<std::function<void()>> whenIdle_;
};

}  // namespace imaging
