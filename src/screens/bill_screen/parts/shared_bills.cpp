#include "shared_bills.h"

#include <QMetaMethod>

#include "app/errors/error_handler.h"
#include "common/jobs/run_then_callback.h"
#include "screens/bill_screen/services/bill_store.h"
#include "screens/bill_screen/shared/services/bill_boxes.h"

namespace bill {

namespace {

// A batch larger than this is taken in by preparing the bills again.
constexpr std::size_t kPatchLimit = 64;

}  // namespace

SharedBills::SharedBills(const services::ShopData& data, QStringList orders, QObject* parent)
    : QObject(parent), box_(BillStore(data).bills()), orders_(std::move(orders)) {
    changeWatch_ = box_.watchChanges([this](const services::RecordChanges<model::Bill>& changes) {
        if (changes.size() > kPreparedAtOnce) return prepareAnew();
        if (rescan_) return;
        if (pending_.size() + changes.size() > kPatchLimit) {
            pending_.clear();
            rescan_ = true;
            return;
        }
        for (const auto& change : changes) pending_.push_back(change);
    });
}

void SharedBills::prepareAnew() {
    // The bills held go now, and every record of them: after a restore they
    // are the shop it replaced.
    pending_.clear();
    rescan_ = false;
    prepared_.reset();
    ++generation_;
    // Once this turn's other events are in the box's readers too.
    QMetaObject::invokeMethod(this, [this] { prepare(); }, Qt::QueuedConnection);
}

SharedBills::~SharedBills() = default;

std::shared_ptr<const std::vector<SharedBills::BillPtr>> SharedBills::scan() const {
    auto bills = std::make_shared<std::vector<BillPtr>>();
    bills->reserve(box_.length());
    box_.forEach([&](const BillPtr& bill) { bills->push_back(bill); });
    return bills;
}

void SharedBills::prepare() {
    if (prepared_ || preparing_) return;
    // What is heard from here on is taken in after the bills read now.
    pending_.clear();
    rescan_ = false;
    auto scanned = scan();
    if (scanned->size() <= kPreparedAtOnce) {
        prepared_ = std::make_unique<PreparedBills>(lists::scanOf(*scanned));
        return;
    }
    // The worker reads only the records handed to it, which nothing changes.
    // It makes the orders of the sorts; once they are there, another folds
    // the texts the first search reads.
    preparing_ = true;
    jobs::runThenCallback(
        [scanned, orders = orders_] {
            auto prepared = std::make_shared<PreparedBills>(lists::scanOf(*scanned));
            for (const QString& label : orders) prepared->prepare(label);
            return prepared;
        },
        this,
        [this, scanned, generation = generation_](const QFuture<std::shared_ptr<PreparedBills>>& done) {
            if (generation != generation_) {
                // The box was replaced while these were prepared.
                preparing_ = false;
                return prepare();
            }
            try {
                take(std::move(*jobs::take(done)));
            } catch (...) {
                return fail(std::current_exception());
            }
            foldTexts(scanned);
        });
}

void SharedBills::take(PreparedBills prepared) {
    prepared_ = std::make_unique<PreparedBills>(std::move(prepared));
    preparing_ = false;
    emit this->prepared();
}

void SharedBills::foldTexts(std::shared_ptr<const std::vector<BillPtr>> bills) {
    using Folded = PreparedBills::Folded;
    jobs::runThenCallback(
        [bills] { return std::make_shared<Folded>(PreparedBills::foldedOf(lists::scanOf(*bills))); }, this,
        [this, generation = generation_](const QFuture<std::shared_ptr<Folded>>& done) {
            try {
                // Bills prepared again since fold their own texts.
                if (prepared_ && generation == generation_) prepared_->takeFolded(std::move(*jobs::take(done)));
            } catch (...) {
                // The first search folds the texts itself; the failure is only recorded.
                app::ErrorHandler::errorManger(nullptr, std::current_exception(),
                                               {.title = "SharedBills - foldTexts error"});
            }
        });
}

void SharedBills::fail(const std::exception_ptr& failure) {
    preparing_ = false;
    prepared_.reset();
    if (isSignalConnected(QMetaMethod::fromSignal(&SharedBills::failed)))
        emit failed(failure);
    else
        app::ErrorHandler::errorManger(nullptr, failure, {.title = "SharedBills - prepare error"});
}

const PreparedBills* SharedBills::bills() {
    prepare();
    if (preparing_) return nullptr;
    takeChanges();
    return prepared_.get();
}

void SharedBills::takeChanges() {
    if (rescan_) {
        prepared_ = std::make_unique<PreparedBills>(scanOf(box_), std::move(*prepared_));
    } else {
        for (const auto& [key, bill] : pending_)
            prepared_->apply(key.isString() ? key.asString() : key.toString(), bill);
    }
    pending_.clear();
    rescan_ = false;
}

}  // namespace bill
