/*
 * Ties the print settings box and the shop settings of one ShopData together, leaving the record's
 * key and defaults to PrintTools.
 */
#include "print_store.h"

#include "print_tools.h"

namespace print {

// shop_ is a reference, so the shop settings must outlive this object.
PrintStore::PrintStore(const services::ShopData& data)
    : box_(data.boxes().box(services::kPrintSettingsBox)), shop_(data.shop()) {}

model::PrintSettings PrintStore::load() const { return PrintTools::load(box_); }

void PrintStore::save(const model::PrintSettings& settings) { PrintTools::save(box_, settings); }

printing::SaleLabels PrintStore::saleLabels() const {
    const auto shop = shop_.stored();
    return shop ? printing::SaleLabels::of(*shop) : printing::SaleLabels();
}

}  // namespace print
