/*
 * Ties each of the two invoice routes to a function that builds a new page for the given bill;
 * users is captured by reference, so it must outlive the table's use of these functions.
 */
#include "invoice_routes.h"

#include "invoice_page.h"
#include "invoice_text_page.h"
#include "model/bill.h"

namespace invoice {

void registerInvoiceRoutes(app::RouteTable& routes, const app::UserProvider& users) {
    routes.add(kInvoicePictureRoute,
               [&users](const model::Bill& bill) { return std::make_unique<InvoicePage>(bill, users); });
    routes.add(kInvoiceTextRoute,
               [&users](const model::Bill& bill) { return std::make_unique<InvoiceTextPage>(bill, users); });
}

}  // namespace invoice
