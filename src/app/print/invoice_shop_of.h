#pragma once

#include <QDateTime>

#include "printing/invoice/invoice_shop.h"

namespace app {

class UserProvider;

// What an invoice shows of the shop, taken from the shared settings on the
// interface thread so that the documents can be made anywhere. An invoice
// is in one language, Persian, whichever language the interface is in.
printing::InvoiceShop invoiceShopOf(const UserProvider& users, const QDateTime& now = QDateTime::currentDateTime());

}  // namespace app
