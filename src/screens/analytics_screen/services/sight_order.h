#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "analytics_series.h"
#include "record_numbers.h"

namespace analytics {

// The order in which the figures read the records that hold sale lines:
// the book accounts, then the bills, each in its box's key order. The pie
// names its operators in the order their lines first come in it, whatever
// the range, and however the records were written since the shop opened.
// A record put under a new key waits, unsorted, until the next ranks are
// asked for, so that a restore of many records sorts them once.
class SightOrder {
public:
    enum Place : uint8_t { kLedgers, kBills };

    // The numbers are those of `keys`, which outlives this.
    explicit SightOrder(const RecordNumbers& keys) : keys_(keys) {}

    // A record newly numbered, while its key has the number.
    void add(Place place, uint32_t number);
    // A record about to lose its number, while its key still has it.
    void remove(uint32_t number);
    // Room for this many records before the tables grow.
    void reserve(std::size_t records);

    // Whether the first line comes before the second in the reading order:
    // by the records' ranks while every record has one, else by their keys.
    bool before(const SaleSight& a, const SaleSight& b) const;
    // Each record's place in the reading order, by number: a table that
    // stays as it is for as long as a series holds it.
    std::shared_ptr<const std::vector<uint32_t>> ranks();

private:
    bool keyBefore(uint32_t a, uint32_t b) const { return keys_.compare(a, b) < 0; }

    const RecordNumbers& keys_;
    std::vector<uint8_t> places_;                    // by number
    std::array<std::vector<uint32_t>, 2> ordered_;   // by place, in key order
    std::array<std::vector<uint32_t>, 2> waiting_;   // by place, not yet sorted in
    std::shared_ptr<const std::vector<uint32_t>> ranks_;
    bool ranked_ = false;  // every numbered record has its rank in ranks_
};

}  // namespace analytics
