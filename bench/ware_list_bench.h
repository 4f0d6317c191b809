#pragma once

#include "printing/invoice/invoice_shop.h"

// The ware-list rows of the print benchmark: catalogues with a photo per
// ware and the custom table, timed with their peak memory.
namespace ware_list_bench {

int run(const printing::InvoiceShop& shop);

}  // namespace ware_list_bench
