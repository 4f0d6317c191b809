#include "invoice_routes.h"

#include "invoice_page.h"
#include "invoice_text_page.h"
#include "model/bill.h"

namespace invoice {

void registerInvoiceRoutes(app::RouteTable& routes, const app::UserProvider& users) {
    routes.add(kInvoicePictureRoute, [&users](const app::RouteArgument& argument) {
        return std::make_unique<InvoicePage>(app::requiredArgument<model::Bill>(argument, kInvoicePictureRoute), users);
    });
    routes.add(kInvoiceTextRoute, [&users](const app::RouteArgument& argument) {
        return std::make_unique<InvoiceTextPage>(app::requiredArgument<model::Bill>(argument, kInvoiceTextRoute), users);
    });
}

}  // namespace invoice
