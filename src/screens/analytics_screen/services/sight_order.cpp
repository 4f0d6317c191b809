/*
 * Keeps the record numbers of two places, ledgers and bills, in key order and turns them into one
 * table of ranks. add() only queues a number and clears ranked_, so before() compares places and
 * keys until ranks() sorts the queue in and numbers the records afresh. The keys themselves stay
 * in keys_, so add() and remove() must run while the number still has its key.
 */
#include "sight_order.h"

#include <algorithm>
#include <iterator>

namespace analytics {

void SightOrder::add(Place place, uint32_t number) {
    if (places_.size() <= number) places_.resize(std::size_t(number) + 1);
    places_[number] = place;
    waiting_[place].push_back(number);
    ranked_ = false;
}

void SightOrder::remove(uint32_t number) {
    if (number >= places_.size()) return;
    const Place place = static_cast<Place>(places_[number]);
    auto& waiting = waiting_[place];
    if (const auto found = std::find(waiting.begin(), waiting.end(), number); found != waiting.end()) {
        waiting.erase(found);
        return;
    }
    auto& ordered = ordered_[place];
    // The binary search compares keys, so it needs the number's key still in place. ranked_ is
    // left alone: taking one record out does not change the order of the others.
    const auto at = std::lower_bound(ordered.begin(), ordered.end(), number,
                                     [this](uint32_t held, uint32_t sought) { return keyBefore(held, sought); });
    if (at != ordered.end() && *at == number) ordered.erase(at);
}

void SightOrder::reserve(std::size_t records) {
    places_.reserve(records);
    for (auto& waiting : waiting_) waiting.reserve(records);
}

bool SightOrder::before(const SaleSight& a, const SaleSight& b) const {
    if (a.record == b.record) return a.line < b.line;
    if (ranked_) return (*ranks_)[a.record] < (*ranks_)[b.record];
    if (places_[a.record] != places_[b.record]) return places_[a.record] < places_[b.record];
    return keyBefore(a.record, b.record);
}

std::shared_ptr<const std::vector<uint32_t>> SightOrder::ranks() {
    if (ranked_) return ranks_;
    const auto less = [this](uint32_t a, uint32_t b) { return keyBefore(a, b); };
    for (std::size_t place = 0; place < ordered_.size(); ++place) {
        auto& arrived = waiting_[place];
        if (arrived.empty()) continue;
        // A whole box read at once comes in its key order already.
        if (!std::is_sorted(arrived.begin(), arrived.end(), less)) std::sort(arrived.begin(), arrived.end(), less);
        auto& ordered = ordered_[place];
        const auto middle = static_cast<std::ptrdiff_t>(ordered.size());
        ordered.insert(ordered.end(), arrived.begin(), arrived.end());
        std::inplace_merge(ordered.begin(), ordered.begin() + middle, ordered.end(), less);
        arrived.clear();
        arrived.shrink_to_fit();
    }
    // A new table, since a series may still hold the last one. Two ledgers and one bill get ranks
    // 0, 1 and 2; a number in neither list keeps UINT32_MAX.
    auto ranks = std::make_shared<std::vector<uint32_t>>(places_.size(), UINT32_MAX);
    uint32_t rank = 0;
    for (const auto& ordered : ordered_)
        for (const uint32_t number : ordered) (*ranks)[number] = rank++;
    ranks_ = std::move(ranks);
    ranked_ = true;
    return ranks_;
}

}  // namespace analytics
