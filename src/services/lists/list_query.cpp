/*
 * Forgets the chosen id once the caller's lookup misses it, skipping the lookup when none is
 * chosen.
 */
#include "list_query.h"

namespace lists {

bool ListQuery::keepSelectionIf(const std::function<bool(const std::string&)>& stored) {
    if (!selected_.empty() && !stored(selected_)) selected_.clear();
    return !selected_.empty();
}

}  // namespace lists
