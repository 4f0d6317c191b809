/*
 * Starts from the default names of the three sale prices and overwrites those for which the shop
 * has a non-empty name.
 */
#include "sale_labels.h"

#include "model/shop.h"

namespace printing {

SaleLabels SaleLabels::of(const model::Shop& shop) {
    SaleLabels labels;
    const std::optional<std::string>* own[] = {&shop.saleLabel1, &shop.saleLabel2, &shop.saleLabel3};
    for (size_t i = 0; i < labels.names.size(); ++i)
        if (*own[i] && !(*own[i])->empty()) labels.names[i] = QString::fromStdString(**own[i]);
    return labels;
}

}  // namespace printing
