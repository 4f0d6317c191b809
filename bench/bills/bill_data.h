#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/bill.h"
#include "model/ware.h"

namespace bench {

// Wares and bills shaped like a busy shop's: names from a small vocabulary,
// some serials, a few bills without a number, dates or last name.
class BillData {
public:
    explicit BillData(uint64_t seed) : random_(seed) {}

    std::vector<std::shared_ptr<const model::Ware>> wares(std::size_t count);
    // Bills whose lines name the given wares, from `fewest` to `most` lines each (1 to 5: 3 on average; a real
    // large shop's bills have 5 or 6).
    std::vector<std::shared_ptr<const model::Bill>> bills(std::size_t count,
                                                         const std::vector<std::shared_ptr<const model::Ware>>& wares,
                                                         std::size_t fewest = 1, std::size_t most = 5);
    // One new sale bill of `lines` lines over distinct wares.
    model::Bill newBill(const std::string& id, std::size_t lines,
                        const std::vector<std::shared_ptr<const model::Ware>>& wares);

private:
    model::Purchase lineOf(const model::Ware& ware);
    model::User customer();
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    std::mt19937_64 random_;
};

}  // namespace bench
