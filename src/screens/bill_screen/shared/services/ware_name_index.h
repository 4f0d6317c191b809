#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/ware.h"
#include "services/lists/record_scan.h"
#include "services/record_box.h"

namespace bill {

struct StockChange;

// The wares of one state of "ware_db" found by their name, so that a save
// looks up the few wares its lines name instead of walking 100,000. A place
// is a ware's place in key order.
class WareNameIndex {
public:
    using WarePtr = std::shared_ptr<const model::Ware>;

    explicit WareNameIndex(const lists::RecordScan<model::Ware>& wares, uint64_t revision = 0);

    // The index of the box as it holds its wares now. The one made last is
    // kept and given again while the box is in the state it was made for (a
    // revision names one state of one box in the process), so consecutive
    // saves share it; any other write to the box makes it anew.
    static std::shared_ptr<WareNameIndex> of(const services::RecordBox<model::Ware>& box);

    // Calls visit(place, ware) for every ware of exactly the name, in key order.
    template <class Visit>
    void forEachNamed(std::string_view name, Visit&& visit) const {
        for (uint32_t i = heads_[bucketOf(name)]; i != kNone; i = next_[i])
            if (*wares_[i]->wareName == name) visit(std::size_t(i), wares_[i]);
    }

    // The box now holds the changes, written by the last write, which left
    // it at `revision`: a change moves only a quantity, so every ware keeps
    // its name and place and the index stays the box's.
    void followWrite(const std::vector<StockChange>& changes, uint64_t revision);

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    std::size_t bucketOf(std::string_view name) const;

    std::vector<WarePtr> wares_;     // by place
    std::vector<uint32_t> heads_;    // the first place of each bucket of names
    std::vector<uint32_t> next_;     // the next place in the same bucket, by place
    uint64_t revision_;
};

}  // namespace bill
