/*
 * Answers a query from the kept step with the longest needle contained in the new one, testing
 * only that step's wares, and filters the whole list when no step fits.
 */
#include "search_steps.h"

#include <algorithm>

#include "ware_tools.h"

namespace ware {

std::vector<uint32_t> SearchSteps::filter(const PreparedWares& wares, const WareQuery& query) {
    WareQuery rest = query;
    rest.search.reset();
    if (rest_ != rest) {
        steps_.clear();
        rest_ = std::move(rest);
    }
    QString needle = WareTools::searchNeedle(query);
    const Step* base = nullptr;
    // With steps "ca" and "cat", the needle "cart" starts from "ca". `base` points into steps_, so
    // it is read before the erase below moves them.
    for (const Step& step : steps_)
        if (needle.contains(step.needle) && (!base || step.needle.size() > base->needle.size())) base = &step;
    if (base && base->needle == needle) return base->positions;

    std::vector<uint32_t> positions;
    if (base) {
        positions = base->positions;
        WareTools::keepFound(wares, needle, positions);
    } else {
        positions = WareTools::filterPositions(wares, query);
    }
    if (steps_.size() == kKept) steps_.erase(steps_.begin());
    steps_.push_back({std::move(needle), positions});
    return positions;
}

void SearchSteps::clear() {
    steps_.clear();
    rest_.reset();
}

}  // namespace ware
