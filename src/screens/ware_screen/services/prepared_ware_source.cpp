#include "prepared_ware_source.h"

#include <QTimer>

#include "common/jobs/long_jobs.h"
#include "services/box_table.h"
#include "services/shop_data.h"

namespace ware {

namespace {

// Beyond this many changes in one turn, preparing the wares anew from the
// index costs less than placing each change.
constexpr std::size_t kPatchLimit = 256;

}  // namespace

PreparedWareSource::PreparedWareSource(const services::ShopData& data, QObject* parent)
    : QObject(parent), data_(data) {}

PreparedWareSource::~PreparedWareSource() { settle(); }

void PreparedWareSource::settle() { preparing_.waitForFinished(); }

const PreparedWares& PreparedWareSource::wares() {
    if (!prepared_) {
        prepare();
        // Watched only once the ware index is made: it then hears of a change
        // before this does, so wares prepared anew from it are current.
        watch_ = data_.boxes().box(services::kWareBox).watchChanges([this](const services::RecordChanges<model::Ware>& changes) {
            if (pending_.empty() && !prepareAnew_) QTimer::singleShot(0, this, [this] { apply(); });
            if (prepareAnew_) return;
            if (pending_.size() + changes.size() > kPatchLimit) {
                pending_.clear();
                prepareAnew_ = true;
                return;
            }
            for (const auto& change : changes) pending_.push_back(change);
        });
    }
    return *prepared_;
}

void PreparedWareSource::prepare() {
    settle();
    const services::WareIndex::Entries& stored = data_.wares().entries();
    keys_.clear();
    keys_.reserve(stored.size());
    for (const auto& [key, entry] : stored) keys_.push_back(key, *entry.ware);
    prepared_ = PreparedWares::ofIndex(stored);
    ++preparations_;
    // Started once the first reader had its turn, so that it does not wait
    // for the parts it does not read.
    QTimer::singleShot(0, this, [this, prepared = prepared_.get()] {
        if (prepared == prepared_.get()) preparing_ = jobs::run([prepared] { prepared->prepareAll(); });
    });
}

void applyChanges(KeyColumn& keys, PreparedWares& wares,
                  const std::vector<services::RecordChange<model::Ware>>& changes) {
    for (const auto& [key, ware] : changes) {
        const std::size_t position = keys.lowerBound(key, wares.wares());
        const bool held = keys.holds(position, key, wares.wares());
        if (held && ware) {
            keys.replace(position, key, *ware);
            wares.replace(position, ware);
        } else if (held) {
            keys.erase(position);
            wares.erase(position);
        } else if (ware) {
            keys.insert(position, key, *ware);
            wares.insert(position, ware);
        }
    }
}

void PreparedWareSource::apply() {
    if (pending_.empty() && !prepareAnew_) return;
    if (prepareAnew_) {
        prepare();
    } else {
        settle();
        applyChanges(keys_, *prepared_, pending_);
    }
    pending_.clear();
    prepareAnew_ = false;
    emit changed();
}

}  // namespace ware
