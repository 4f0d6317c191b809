#pragma once

#include "app/shell/route_table.h"

namespace app {
class UserProvider;
}

namespace invoice {

// Both take the bill (model::Bill) to show.
inline constexpr const char* kInvoicePictureRoute = "/invoice-page";
inline constexpr const char* kInvoiceTextRoute = "/invoice-text-page";

void registerInvoiceRoutes(app::RouteTable& routes, const app::UserProvider& users);

}  // namespace invoice
