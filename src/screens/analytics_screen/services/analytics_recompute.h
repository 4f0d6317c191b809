#pragma once

#include <QObject>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "analytics_figures.h"
#include "chart_lines.h"

namespace analytics {

// What one recompute hands the screen.
struct AnalyticsResult {
    std::shared_ptr<const AnalyticsSeries> series;
    AnalyticsFigures figures;
    TimeRange range;
    // The line chart's lines over the range, decimated off the window's thread
    // when the recompute knew the chart's columns; none when it did not.
    DecimatedLines lines{};
};

// Keeps the figures in step with the series and the range, computing them
// on the long jobs' threads over immutable series. However many changes
// arrive in one turn of the event loop, one recompute starts in the next;
// a result that a later recompute supersedes is dropped. The last few
// results of the series are kept, with those of ranges prepared while the page waits, so that choosing
// one of their ranges again shows it at once.
// Thread: created and called on the window's thread only; only the pure
// figure work runs elsewhere.
class AnalyticsRecompute final : public QObject {
    Q_OBJECT
public:
    // How long a range the owner chose waits for its figures before the page
    // paints the choice alone: a frame.
    static constexpr int kChoiceWaitMs = 16;

    explicit AnalyticsRecompute(TimeRange range, QObject* parent = nullptr);
    ~AnalyticsRecompute() override;

    void setSeries(std::shared_ptr<const AnalyticsSeries> series);
    void setRange(const TimeRange& range);
    // A range the owner chose: its recompute starts at once, and when its
    // figures are in within `kChoiceWaitMs` they are handed over before this
    // returns, so that the page paints the choice with its figures in one go
    // instead of the choice over the old figures first.
    void chooseRange(const TimeRange& range);
    // Computes the figures and lines of a range off the window's thread and
    // keeps them for a later choice of that range; nothing is shown.
    void prepare(const TimeRange& range);
    // The pixel columns the chart decimates its lines to, asked as each
    // recompute starts, which then decimates them with the figures. 0 (or
    // none given): the chart decimates them itself.
    void setLineColumns(std::function<int()> columns) { lineColumns_ = std::move(columns); }
    // Starts now what the changes so far asked for, instead of in the next
    // turn: a page that is still being built has its figures computed meanwhile.
    void startWaiting() { startPending(); }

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
    struct Job;

    void schedule();
    void startPending();
    std::shared_ptr<Job> start(const TimeRange& range, bool preparing = false);
    void land(Job& job);
    int lineColumns() const { return lineColumns_ ? lineColumns_() : 0; }
    // A kept result of this range, the present series and the chart's present columns.
    const AnalyticsResult* keptFor(const TimeRange& range) const;
    void keep(const AnalyticsResult& result);

    std::shared_ptr<const AnalyticsSeries> series_;
    TimeRange range_;
    std::function<int()> lineColumns_;
    std::optional<AnalyticsResult> result_;
    std::vector<AnalyticsResult> kept_;  // oldest first
    uint64_t generation_ = 0;
    bool pending_ = false;
    int running_ = 0;
    int started_ = 0;
};

}  // namespace analytics
