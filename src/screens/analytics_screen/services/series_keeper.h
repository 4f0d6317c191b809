#pragma once

#include <QObject>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "analytics_series.h"
#include "services/box_watch.h"
#include "services/record_box.h"

namespace services {
class ShopData;
}

namespace analytics {

// The analytics series of one open shop, made once on a worker when first
// asked for and then kept up to date record by record as the bills, book
// accounts and other expenses are saved, so that the analytics page finds
// it ready each time it opens. Changes that arrive while the series is made
// wait and follow it. A burst of more changes than are worth taking in one
// by one on the window's thread (a restore, a range deleted) has the series
// made anew on a worker instead.
// Thread: created and called on the window's thread only.
class SeriesKeeper final : public QObject {
    Q_OBJECT
public:
    // Beyond this many changes waiting at once, the series is made anew.
    static constexpr std::size_t kPatchLimit = 256;

    explicit SeriesKeeper(const services::ShopData& data, QObject* parent = nullptr);
    ~SeriesKeeper() override;

    // Starts making the first series, unless it is made or on its way.
    void start();
    // The series as the boxes hold now; none while it is being made.
    std::shared_ptr<const AnalyticsSeries> series();
    // How many times the series was made whole from the boxes.
    int builds() const { return builds_; }

signals:
    // series() moved on; however many records changed in one turn, once.
    void changed();
    // The series could not be made.
    void failed(std::exception_ptr error);

private:
    using Change = std::function<void(SeriesBook&)>;

    template <class Record>
    void follow(const services::RecordBox<Record>& box,
                void (SeriesBook::*put)(const dorv::Key&, const std::shared_ptr<const Record>&));
    // Made from the boxes as they hold now, on a worker.
    void build();
    // Made anew once the changes of this turn are all in.
    void rebuildSoon();
    void apply(std::vector<Change> changes);
    void announce();

    const services::ShopData& data_;
    std::optional<SeriesBook> book_;
    std::shared_ptr<const AnalyticsSeries> series_;  // the book's, until it changes
    std::vector<Change> waiting_;
    std::vector<services::BoxWatch> watches_;
    int builds_ = 0;          // the latest build's number: an earlier one's book is stale when it comes
    bool started_ = false;
    bool rebuildPosted_ = false;
    bool announcing_ = false;
};

}  // namespace analytics
