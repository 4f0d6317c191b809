#pragma once

#include "model/print_settings.h"
#include "printing/ware_list/sale_labels.h"
#include "services/shop_data.h"

namespace print {

// The print settings record and the shop's names of the sale prices as the
// print pages read them: the only writer of "print_settings".
class PrintStore {
public:
    explicit PrintStore(const services::ShopData& data);

    // The stored record, or a new one with the defaults when none is stored.
    model::PrintSettings load() const;
    // Stores the whole record; throws, with the stored one unchanged, when it cannot.
    void save(const model::PrintSettings& settings);
    // The shop's own labels; the defaults before the shop record exists.
    printing::SaleLabels saleLabels() const;

private:
    services::RecordBox<model::PrintSettings> box_;
    const services::ShopSettings& shop_;
};

}  // namespace print
