#pragma once

#include <QObject>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include "analytics_figures.h"

namespace analytics {

// What one recompute hands the screen.
struct AnalyticsResult {
    std::shared_ptr<const AnalyticsSeries> series;
    AnalyticsFigures figures;
    TimeRange range;
    double inventoryValue = 0;  // the stock's worth, whatever the range
};

using WareSnapshot = std::vector<std::shared_ptr<const model::Ware>>;

// Keeps the figures in step with the series and the range, computing them
// on the long jobs' threads over immutable series. However many changes
// arrive in one turn of the event loop, one recompute starts in the next;
// a result that a later recompute supersedes is dropped. The stock's worth
// is summed again only for new wares.
// Thread: created and called on the window's thread only; only the pure
// figure work runs elsewhere.
class AnalyticsRecompute final : public QObject {
    Q_OBJECT
public:
    explicit AnalyticsRecompute(TimeRange range, QObject* parent = nullptr);

    void setSeries(std::shared_ptr<const AnalyticsSeries> series);
    void setWares(std::shared_ptr<const WareSnapshot> wares);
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
    void finish(uint64_t generation, AnalyticsResult result, const std::shared_ptr<const WareSnapshot>& wares);

    std::shared_ptr<const AnalyticsSeries> series_;
    std::shared_ptr<const WareSnapshot> wares_;
    // The worth of `valuedWares_`, kept for later recomputes.
    std::shared_ptr<const WareSnapshot> valuedWares_;
    double inventoryValue_ = 0;
    TimeRange range_;
    std::optional<AnalyticsResult> result_;
    uint64_t generation_ = 0;
    bool pending_ = false;
    int running_ = 0;
    int started_ = 0;
};

}  // namespace analytics
