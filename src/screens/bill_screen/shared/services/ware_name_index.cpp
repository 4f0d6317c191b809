/*
 * Finds wares by name through a hash table chained over places: heads_ gives a bucket's first ware
 * and next_ the one after it. The constructor fills both from one walk, of() shares one index
 * between callers under a lock, and followWrite swaps in updated wares without touching the
 * chains.
 */
#include "ware_name_index.h"

#include <bit>
#include <functional>
#include <mutex>

#include "stock_moves.h"

namespace bill {

WareNameIndex::WareNameIndex(const lists::RecordScan<model::Ware>& wares, uint64_t revision) : revision_(revision) {
    wares([&](const WarePtr& ware) { wares_.push_back(ware); });
    // A power of two, at least 1, so that bucketOf can mask instead of divide: 5 wares get 8
    // buckets and the mask 7.
    heads_.assign(std::bit_ceil(std::max<std::size_t>(wares_.size(), 1)), kNone);
    next_.assign(wares_.size(), kNone);
    // Filled from the last place back, so that each bucket lists its wares in key order.
    for (auto i = uint32_t(wares_.size()); i-- > 0;) {
        if (!wares_[i]->wareName) continue;  // a ware without a name is named by no line
        uint32_t& head = heads_[bucketOf(*wares_[i]->wareName)];
        next_[i] = head;
        head = i;
    }
}

std::size_t WareNameIndex::bucketOf(std::string_view name) const {
    return std::hash<std::string_view>{}(name) & (heads_.size() - 1);
}

std::shared_ptr<WareNameIndex> WareNameIndex::of(const services::RecordBox<model::Ware>& box) {
    static std::mutex guard;
    static std::shared_ptr<WareNameIndex> kept;
    const std::lock_guard lock(guard);
    if (!kept || kept->revision_ != box.revision())
        kept = std::make_shared<WareNameIndex>(
            [&box](const lists::RecordVisit<model::Ware>& visit) { box.forEach(visit); }, box.revision());
    return kept;
}

void WareNameIndex::followWrite(const std::vector<StockChange>& changes, uint64_t revision) {
    for (const StockChange& change : changes)
        forEachNamed(*change.stored->wareName, [&](std::size_t place, const WarePtr& ware) {
            // Compared by pointer, since several wares can share a name and only the record that
            // was replaced may change.
            if (ware == change.stored) wares_[place] = change.updated;
        });
    revision_ = revision;
}

}  // namespace bill
