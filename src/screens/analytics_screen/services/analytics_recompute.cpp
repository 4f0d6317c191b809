#include "analytics_recompute.h"

#include <QFutureWatcher>
#include <QSemaphore>

#include "common/jobs/long_jobs.h"

namespace analytics {

// One recompute: what it was started with, and what its worker leaves for the
// window's thread, which reads it once `done` is released.
struct AnalyticsRecompute::Job {
    uint64_t generation = 0;
    std::shared_ptr<const WareSnapshot> wares;
    QSemaphore done;
    std::optional<AnalyticsResult> result;
    std::exception_ptr error;
    bool landed = false;
};

AnalyticsRecompute::AnalyticsRecompute(TimeRange range, QObject* parent) : QObject(parent), range_(range) {}

AnalyticsRecompute::~AnalyticsRecompute() = default;

void AnalyticsRecompute::setSeries(std::shared_ptr<const AnalyticsSeries> series) {
    series_ = std::move(series);
    schedule();
}

void AnalyticsRecompute::setWares(std::shared_ptr<const WareSnapshot> wares) {
    wares_ = std::move(wares);
    schedule();
}

void AnalyticsRecompute::setRange(const TimeRange& range) {
    range_ = range;
    schedule();
}

void AnalyticsRecompute::chooseRange(const TimeRange& range) {
    range_ = range;
    pending_ = false;  // this recompute takes in whatever was waiting for the next turn
    const std::shared_ptr<Job> job = start();
    if (job && job->done.tryAcquire(1, kChoiceWaitMs)) {
        job->done.release();
        land(*job);
    }
}

void AnalyticsRecompute::schedule() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &AnalyticsRecompute::startPending, Qt::QueuedConnection);
}

void AnalyticsRecompute::startPending() {
    if (!pending_) return;
    pending_ = false;
    start();
}

std::shared_ptr<AnalyticsRecompute::Job> AnalyticsRecompute::start() {
    if (!series_) return nullptr;
    auto job = std::make_shared<Job>();
    job->generation = ++generation_;
    job->wares = wares_;
    ++running_;
    ++started_;
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, job] {
        watcher->deleteLater();
        land(*job);
    });
    const bool sameWares = valuedWares_ == wares_;
    watcher->setFuture(jobs::run([job, series = series_, wares = sameWares ? nullptr : wares_, worth = inventoryValue_,
                                  range = range_, columns = lineColumns_ ? lineColumns_() : 0]() mutable {
        try {
            AnalyticsFigures figures = figuresIn(*series, range);
            const double inventory = wares ? inventoryValue(*wares) : worth;
            DecimatedLines lines;
            if (columns > 0 && series->hasEnoughData())
                lines = {columns, decimate(*series, kChartFlows, range, columns)};
            job->result = AnalyticsResult{std::move(series), std::move(figures), range, inventory, std::move(lines)};
        } catch (...) {
            job->error = std::current_exception();
        }
        job->done.release();
    }));
    return job;
}

void AnalyticsRecompute::land(Job& job) {
    if (job.landed) return;
    job.landed = true;
    --running_;
    if (job.error) {
        if (job.generation == generation_) emit failed(job.error);
        return;
    }
    valuedWares_ = job.wares;
    inventoryValue_ = job.result->inventoryValue;
    // A later recompute is on its way: this one is already out of date.
    if (job.generation != generation_) return;
    result_ = std::move(job.result);
    emit updated();
}

}  // namespace analytics
