#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/purchase.h"
#include "model/ware.h"
#include "screens/bill_screen/shared/services/stock_moves.h"

// A table of saves (a bill's or a book account's) and the stock each leaves,
// shared by the bill and the book-account stock tests.
namespace stock_cases {

using Wares = std::vector<std::shared_ptr<const model::Ware>>;

// The wares' quantities after the changes are stored, and how many were written.
struct Outcome {
    std::vector<model::Number> quantities;
    std::size_t written;
};

inline Outcome outcomeOf(const Wares& wares, const std::vector<bill::StockChange>& changes) {
    Outcome out{{}, changes.size()};
    for (const auto& w : wares) {
        auto quantity = *w->quantity;
        for (const auto& c : changes)
            if (c.stored == w) quantity = *c.updated->quantity;
        out.quantities.push_back(quantity);
    }
    return out;
}

// `stored` is the record as it was before this save, if it was saved before.
template <class Stored>
struct StockCase {
    const char* name;
    Wares wares;
    std::vector<model::Purchase> lines;
    std::optional<std::string> type;
    std::optional<Stored> stored;
    std::vector<model::Number> expected;
    std::size_t written;
};

template <class Stored, std::size_t N, class Save>
void expectCases(const StockCase<Stored> (&cases)[N], Save save) {
    for (const auto& c : cases) {
        const Outcome out = save(c.wares, c.lines, c.type, c.stored);
        EXPECT_EQ(out.quantities, c.expected) << c.name;
        EXPECT_EQ(out.written, c.written) << c.name;
    }
}

}  // namespace stock_cases
