/*
 * Finds the order for a menu label by comparing it whole with the shared label constants, so a
 * partial label gives none.
 */
#include "customer_sort.h"

namespace customer {

CustomerSort customerSortOf(const QString& label) {
    if (label == sort_labels::kCreateDate) return CustomerSort::createDate;
    if (label == sort_labels::kModifiedDate) return CustomerSort::modifiedDate;
    if (label == sort_labels::kAlphabet) return CustomerSort::alphabet;
    if (label == sort_labels::kScore) return CustomerSort::score;
    return CustomerSort::none;
}

}  // namespace customer
