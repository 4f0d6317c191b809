#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "prepared_wares.h"
#include "ware_query.h"

namespace ware {

// The results of one list's last few searches. A letter typed after a
// search looks only among the wares that search found, and a Backspace
// finds its list made, instead of filtering every ware again. A search
// narrowed from a step passes the same wares in the same order as one made
// afresh: the search is a test of each ware alone, and the step already
// holds the group, the tags and the order. Any change of the wares, or of
// the query apart from its search, starts afresh.
class SearchSteps {
public:
    std::vector<uint32_t> filter(const PreparedWares& wares, const WareQuery& query);
    // The wares changed: no step holds any more.
    void clear();

private:
    struct Step {
        QString needle;  // folded; empty for no search
        std::vector<uint32_t> positions;
    };
    static constexpr std::size_t kKept = 8;

    std::optional<WareQuery> rest_;  // the query of the steps, search left out
    std::vector<Step> steps_;        // oldest first
};

}  // namespace ware
