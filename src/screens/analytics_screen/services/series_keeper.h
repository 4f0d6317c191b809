#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "analytics_series.h"
#include "services/box_watch.h"

namespace services {
class ShopData;
}

namespace analytics {

// The analytics series of one open shop, made once on a worker when first
// asked for and then kept up to date record by record as the bills, book
// accounts and other expenses are saved, so that the analytics page finds
// it ready each time it opens. Changes that arrive while the first series
// is made wait and follow it.
// Thread: created and called on the window's thread only.
class SeriesKeeper final : public QObject {
    Q_OBJECT
public:
    explicit SeriesKeeper(const services::ShopData& data, QObject* parent = nullptr);
    ~SeriesKeeper() override;

    // Starts making the first series, unless it is made or on its way.
    void start();
    // The series as the boxes hold now; none until the first is made.
    std::shared_ptr<const AnalyticsSeries> series();

signals:
    // series() moved on; however many records changed in one turn, once.
    void changed();
    // The first series could not be made.
    void failed(std::exception_ptr error);

private:
    void apply(std::function<void(SeriesBook&)> change);
    void announce();

    const services::ShopData& data_;
    std::optional<SeriesBook> book_;
    std::shared_ptr<const AnalyticsSeries> series_;  // the book's, until it changes
    std::vector<std::function<void(SeriesBook&)>> waiting_;
    std::vector<services::BoxWatch> watches_;
    bool started_ = false;
    bool announcing_ = false;
};

}  // namespace analytics
