#include "analytics_recompute.h"

#include <QFutureWatcher>
#include <QSemaphore>

#include "common/jobs/long_jobs.h"

namespace analytics {

namespace {

// The modes' ranges and the one shown before them.
constexpr std::size_t kKeptResults = 4;

}  // namespace

// One recompute: what it was started with, and what its worker leaves for the
// window's thread, which reads it once `done` is released.
struct AnalyticsRecompute::Job {
    uint64_t generation = 0;
    bool preparing = false;
    QSemaphore done;
    std::optional<AnalyticsResult> result;
    std::exception_ptr error;
    bool landed = false;
};

AnalyticsRecompute::AnalyticsRecompute(TimeRange range, QObject* parent) : QObject(parent), range_(range) {}

AnalyticsRecompute::~AnalyticsRecompute() = default;

void AnalyticsRecompute::setSeries(std::shared_ptr<const AnalyticsSeries> series) {
    series_ = std::move(series);
    std::erase_if(kept_, [&](const AnalyticsResult& kept) { return kept.series != series_; });
    schedule();
}

void AnalyticsRecompute::setRange(const TimeRange& range) {
    range_ = range;
    schedule();
}

void AnalyticsRecompute::chooseRange(const TimeRange& range) {
    range_ = range;
    pending_ = false;  // this recompute takes in whatever was waiting for the next turn
    if (const AnalyticsResult* kept = keptFor(range)) {
        ++generation_;  // what still runs is out of date
        result_ = *kept;
        keep(*result_);  // the last used is the last to go
        emit updated();
        return;
    }
    const std::shared_ptr<Job> job = start(range_);
    if (job && job->done.tryAcquire(1, kChoiceWaitMs)) {
        job->done.release();
        land(*job);
    }
}

void AnalyticsRecompute::prepare(const TimeRange& range) {
    if (!keptFor(range)) start(range, true);
}

const AnalyticsResult* AnalyticsRecompute::keptFor(const TimeRange& range) const {
    if (!series_) return nullptr;
    const int columns = lineColumns();
    for (const AnalyticsResult& kept : kept_)
        if (kept.series == series_ && kept.range == range && kept.lines.columns == columns) return &kept;
    return nullptr;
}

void AnalyticsRecompute::keep(const AnalyticsResult& result) {
    if (result.series != series_) return;
    std::erase_if(kept_, [&](const AnalyticsResult& kept) { return kept.range == result.range; });
    if (kept_.size() == kKeptResults) kept_.erase(kept_.begin());
    kept_.push_back(result);
}

void AnalyticsRecompute::schedule() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &AnalyticsRecompute::startPending, Qt::QueuedConnection);
}

void AnalyticsRecompute::startPending() {
    if (!pending_) return;
    pending_ = false;
    start(range_);
}

std::shared_ptr<AnalyticsRecompute::Job> AnalyticsRecompute::start(const TimeRange& range, bool preparing) {
    if (!series_) return nullptr;
    auto job = std::make_shared<Job>();
    job->preparing = preparing;
    if (!preparing) {
        job->generation = ++generation_;
        ++running_;
        ++started_;
    }
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, job] {
        watcher->deleteLater();
        land(*job);
    });
    watcher->setFuture(jobs::run([job, series = series_, range, columns = lineColumns()]() mutable {
        try {
            AnalyticsFigures figures = figuresIn(*series, range);
            DecimatedLines lines;
            if (columns > 0 && series->hasEnoughData())
                lines = {columns, decimate(*series, kChartFlows, range, columns)};
            job->result = AnalyticsResult{std::move(series), std::move(figures), range, std::move(lines)};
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
    if (!job.preparing) --running_;
    if (job.error) {
        // A prepared range fails again, and is reported, when it is chosen.
        if (!job.preparing && job.generation == generation_) emit failed(job.error);
        return;
    }
    keep(*job.result);
    // A later recompute is on its way: this one is already out of date.
    if (job.preparing || job.generation != generation_) return;
    result_ = std::move(job.result);
    emit updated();
}

}  // namespace analytics
