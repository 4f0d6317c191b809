#include "series_keeper.h"

#include <QFutureWatcher>

#include "analytics_sources.h"
#include "common/jobs/long_jobs.h"
#include "services/shop_data.h"

namespace analytics {

SeriesKeeper::SeriesKeeper(const services::ShopData& data, QObject* parent) : QObject(parent), data_(data) {}

SeriesKeeper::~SeriesKeeper() = default;

void SeriesKeeper::start() {
    if (started_) return;
    started_ = true;
    // Watched before the records are read: a change made in between comes
    // twice, which putting a record again by its key makes harmless.
    const auto& boxes = data_.boxes();
    watches_.push_back(boxes.box(services::kBillBox).watchChanges([this](const auto& change) {
        apply([change](SeriesBook& book) { book.put(change.key, change.record); });
    }));
    watches_.push_back(boxes.box(services::kLedgerBox).watchChanges([this](const auto& change) {
        apply([change](SeriesBook& book) { book.put(change.key, change.record); });
    }));
    watches_.push_back(boxes.box(services::kExpenseBox).watchChanges([this](const auto& change) {
        apply([change](SeriesBook& book) { book.putExpense(change.key, change.record); });
    }));
    auto snapshot = std::make_shared<const AnalyticsSnapshot>(snapshotOf(data_));
    auto* watcher = new QFutureWatcher<std::shared_ptr<SeriesBook>>(this);
    connect(watcher, &QFutureWatcher<std::shared_ptr<SeriesBook>>::finished, this, [this, watcher] {
        watcher->deleteLater();
        try {
            book_.emplace(std::move(*watcher->result()));
        } catch (...) {
            started_ = false;
            watches_.clear();
            waiting_.clear();
            emit failed(std::current_exception());
            return;
        }
        for (auto& change : waiting_) change(*book_);
        waiting_.clear();
        series_.reset();
        emit changed();
    });
    watcher->setFuture(jobs::run([snapshot] { return std::make_shared<SeriesBook>(SeriesBook::of(*snapshot)); }));
}

std::shared_ptr<const AnalyticsSeries> SeriesKeeper::series() {
    if (!book_) return nullptr;
    if (!series_) series_ = book_->series();
    return series_;
}

void SeriesKeeper::apply(std::function<void(SeriesBook&)> change) {
    if (!book_) {
        waiting_.push_back(std::move(change));
        return;
    }
    change(*book_);
    series_.reset();
    announce();
}

void SeriesKeeper::announce() {
    if (announcing_) return;
    announcing_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            announcing_ = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

}  // namespace analytics
