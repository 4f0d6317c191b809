#pragma once

#include <QString>

#include "invoice_shop.h"
#include "model/bill.h"

namespace app {
class AppLocalizations;
}

namespace printing {

// Which blocks the text of an invoice holds. `totalOnly` leaves out the shop,
// customer, items, payment and address blocks whatever their switches say.
struct InvoiceTextSwitches {
    bool shop = true;
    bool customer = true;
    bool items = true;
    bool unitPrice = true;
    bool quantity = true;
    bool lineSum = true;
    bool payment = true;
    bool address = true;
    bool totalOnly = false;

    friend bool operator==(const InvoiceTextSwitches&, const InvoiceTextSwitches&) = default;
};

// The invoice of one bill as plain text for a message: emoji labels, rules of
// box-drawing characters, every line ending with a line feed. Units are named
// in the given language.
QString invoiceText(const model::Bill& bill, const InvoiceShop& shop, const InvoiceTextSwitches& switches,
                    const app::AppLocalizations& texts);

}  // namespace printing
