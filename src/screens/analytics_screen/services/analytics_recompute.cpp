#include "analytics_recompute.h"

#include <QFutureWatcher>

#include "common/jobs/long_jobs.h"

namespace analytics {

AnalyticsRecompute::AnalyticsRecompute(TimeRange range, QObject* parent) : QObject(parent), range_(range) {}

void AnalyticsRecompute::setRecords(std::shared_ptr<const AnalyticsSnapshot> snapshot) {
    snapshot_ = std::move(snapshot);
    schedule();
}

void AnalyticsRecompute::setRange(const TimeRange& range) {
    range_ = range;
    schedule();
}

void AnalyticsRecompute::schedule() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &AnalyticsRecompute::start, Qt::QueuedConnection);
}

void AnalyticsRecompute::start() {
    pending_ = false;
    if (!snapshot_) return;
    const uint64_t generation = ++generation_;
    ++running_;
    ++started_;
    const bool reuse = seriesSnapshot_ == snapshot_;
    auto* watcher = new QFutureWatcher<AnalyticsResult>(this);
    connect(watcher, &QFutureWatcher<AnalyticsResult>::finished, this, [this, watcher, generation, snapshot = snapshot_] {
        watcher->deleteLater();
        --running_;
        try {
            finish(generation, snapshot, watcher->result());
        } catch (...) {
            if (generation == generation_) emit failed(std::current_exception());
        }
    });
    watcher->setFuture(jobs::run([snapshot = snapshot_, series = reuse ? series_ : nullptr,
                                  lines = reuse ? lines_ : nullptr, range = range_]() mutable {
        if (!series) {
            auto collected = std::make_shared<const AnalyticsSeries>(collectSeries(*snapshot));
            lines = std::make_shared<const ChartLines>(sortedLines(*collected));
            series = std::move(collected);
        }
        AnalyticsFigures figures = figuresIn(*series, range);
        return AnalyticsResult{std::move(series), std::move(lines), std::move(figures), range};
    }));
}

void AnalyticsRecompute::finish(uint64_t generation, const std::shared_ptr<const AnalyticsSnapshot>& snapshot,
                                AnalyticsResult result) {
    if (snapshot == snapshot_) {
        seriesSnapshot_ = snapshot;
        series_ = result.series;
        lines_ = result.lines;
    }
    // A later recompute is on its way: this one is already out of date.
    if (generation != generation_) return;
    result_ = std::move(result);
    emit updated();
}

}  // namespace analytics
