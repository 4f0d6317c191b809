#pragma once

#include <QObject>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include "analytics_figures.h"
#include "chart_lines.h"

namespace analytics {

// What one recompute hands the screen.
struct AnalyticsResult {
    std::shared_ptr<const AnalyticsSeries> series;
    std::shared_ptr<const ChartLines> lines;
    AnalyticsFigures figures;
    TimeRange range;
};

// Keeps the figures in step with the records and the range, computing them
// on the long jobs' threads over immutable snapshots. However many changes
// arrive in one turn of the event loop, one recompute starts in the next;
// a result that a later recompute supersedes is dropped. A range change
// alone reuses the points of the records it already has.
// Thread: created and called on the window's thread only; only the pure
// figure work runs elsewhere.
class AnalyticsRecompute final : public QObject {
    Q_OBJECT
public:
    explicit AnalyticsRecompute(TimeRange range, QObject* parent = nullptr);

    void setRecords(std::shared_ptr<const AnalyticsSnapshot> snapshot);
    void setRange(const TimeRange& range);

    const TimeRange& range() const { return range_; }
    // The newest result; none before the first recompute ends.
    const std::optional<AnalyticsResult>& result() const { return result_; }
    bool isBusy() const { return pending_ || running_ > 0; }
    int startedCount() const { return started_; }

signals:
    // A new result is in.
    void updated();
    // A recompute threw; the last result stays.
    void failed(std::exception_ptr error);

private:
    void schedule();
    void start();
    void finish(uint64_t generation, const std::shared_ptr<const AnalyticsSnapshot>& snapshot, AnalyticsResult result);

    std::shared_ptr<const AnalyticsSnapshot> snapshot_;
    // The points of `seriesSnapshot_`, kept for range changes.
    std::shared_ptr<const AnalyticsSnapshot> seriesSnapshot_;
    std::shared_ptr<const AnalyticsSeries> series_;
    std::shared_ptr<const ChartLines> lines_;
    TimeRange range_;
    std::optional<AnalyticsResult> result_;
    uint64_t generation_ = 0;
    bool pending_ = false;
    int running_ = 0;
    int started_ = 0;
};

}  // namespace analytics
