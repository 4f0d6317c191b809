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
    follow(boxes.box(services::kBillBox), &SeriesBook::put);
    follow(boxes.box(services::kLedgerBox), &SeriesBook::put);
    follow(boxes.box(services::kExpenseBox), &SeriesBook::putExpense);
    build();
}

template <class Record>
void SeriesKeeper::follow(const services::RecordBox<Record>& box,
                          void (SeriesBook::*put)(const dorv::Key&, const std::shared_ptr<const Record>&)) {
    watches_.push_back(box.watchChanges([this, put](const services::RecordChanges<Record>& changes) {
        // Made anew soon: what the boxes hold then has these changes.
        if (rebuildPosted_) return;
        if (waiting_.size() + changes.size() > kPatchLimit) return rebuildSoon();
        std::vector<Change> taken;
        taken.reserve(changes.size());
        for (auto change : changes)
            taken.push_back([put, change = std::move(change)](SeriesBook& book) { (book.*put)(change.key, change.record); });
        apply(std::move(taken));
    }));
}

void SeriesKeeper::build() {
    const int number = ++builds_;
    auto snapshot = std::make_shared<const AnalyticsSnapshot>(snapshotOf(data_));
    auto* watcher = new QFutureWatcher<std::shared_ptr<SeriesBook>>(this);
    connect(watcher, &QFutureWatcher<std::shared_ptr<SeriesBook>>::finished, this, [this, watcher, number] {
        watcher->deleteLater();
        // A later build is under way: this one's records are already stale.
        if (number != builds_) return;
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

void SeriesKeeper::rebuildSoon() {
    // The book and its records go now: a restore's old shop is not held
    // beside the new one.
    book_.reset();
    series_.reset();
    waiting_.clear();
    rebuildPosted_ = true;
    // After the other boxes' events of the same writes, so that one build takes them all.
    QMetaObject::invokeMethod(
        this,
        [this] {
            rebuildPosted_ = false;
            if (started_) build();
        },
        Qt::QueuedConnection);
}

std::shared_ptr<const AnalyticsSeries> SeriesKeeper::series() {
    if (!book_) return nullptr;
    if (!series_) series_ = book_->series();
    return series_;
}

void SeriesKeeper::apply(std::vector<Change> changes) {
    if (!book_) {
        for (auto& change : changes) waiting_.push_back(std::move(change));
        return;
    }
    for (auto& change : changes) change(*book_);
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
