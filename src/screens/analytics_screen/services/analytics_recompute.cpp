#include "analytics_recompute.h"

#include <QFutureWatcher>

#include "common/jobs/long_jobs.h"

namespace analytics {

AnalyticsRecompute::AnalyticsRecompute(TimeRange range, QObject* parent) : QObject(parent), range_(range) {}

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

void AnalyticsRecompute::schedule() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &AnalyticsRecompute::start, Qt::QueuedConnection);
}

void AnalyticsRecompute::start() {
    pending_ = false;
    if (!series_) return;
    const uint64_t generation = ++generation_;
    ++running_;
    ++started_;
    auto* watcher = new QFutureWatcher<AnalyticsResult>(this);
    connect(watcher, &QFutureWatcher<AnalyticsResult>::finished, this, [this, watcher, generation, wares = wares_] {
        watcher->deleteLater();
        --running_;
        try {
            finish(generation, watcher->result(), wares);
        } catch (...) {
            if (generation == generation_) emit failed(std::current_exception());
        }
    });
    const bool sameWares = valuedWares_ == wares_;
    watcher->setFuture(jobs::run([series = series_, wares = sameWares ? nullptr : wares_, worth = inventoryValue_,
                                  range = range_]() mutable {
        AnalyticsFigures figures = figuresIn(*series, range);
        const double inventory = wares ? inventoryValue(*wares) : worth;
        return AnalyticsResult{std::move(series), std::move(figures), range, inventory};
    }));
}

void AnalyticsRecompute::finish(uint64_t generation, AnalyticsResult result,
                                const std::shared_ptr<const WareSnapshot>& wares) {
    valuedWares_ = wares;
    inventoryValue_ = result.inventoryValue;
    // A later recompute is on its way: this one is already out of date.
    if (generation != generation_) return;
    result_ = std::move(result);
    emit updated();
}

}  // namespace analytics
