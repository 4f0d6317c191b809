#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace lists {

// The moment that stands in for a missing date in the date sorts: the start
// of 1 January 1999, local time, in microseconds since the epoch.
int64_t fallbackSortDate();

// Sorts the places `passing` (into `entries`) by one key; equal keys keep
// their order, so the result is the stable sort's. The keys sit side by side
// with each place, which keeps a sort of 100,000 records in the cache.
template <class Entries, class KeyOf, class Before>
void sortBy(std::vector<uint32_t>& passing, const Entries& entries, KeyOf keyOf, Before before) {
    std::vector<std::pair<decltype(keyOf(entries[0])), uint32_t>> keyed;
    keyed.reserve(passing.size());
    for (const uint32_t i : passing) keyed.emplace_back(keyOf(entries[i]), i);
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (before(a.first, b.first)) return true;
        if (before(b.first, a.first)) return false;
        return a.second < b.second;
    });
    for (std::size_t k = 0; k < keyed.size(); ++k) passing[k] = keyed[k].second;
}

}  // namespace lists
