#pragma once

#include <QDateTime>

#include "printing/invoice/invoice_shop.h"

namespace app {

class AppLocalizations;
class UserProvider;

// What an invoice shows of the shop, taken from the shared settings on the
// interface thread so that the documents can be made anywhere.
printing::InvoiceShop invoiceShopOf(const UserProvider& users, const AppLocalizations& texts,
                                    const QDateTime& now = QDateTime::currentDateTime());

}  // namespace app
