#pragma once

#include <tuple>

#include "app/shell/route_table.h"

namespace app {
class UserProvider;
}

namespace model {
struct Bill;
}

namespace invoice {

// Both show the bill they are opened with.
inline constexpr app::Route<model::Bill> kInvoicePictureRoute{"/invoice-page"};
inline constexpr app::Route<model::Bill> kInvoiceTextRoute{"/invoice-text-page"};

inline constexpr std::tuple kInvoiceRoutes{kInvoicePictureRoute, kInvoiceTextRoute};

void registerInvoiceRoutes(app::RouteTable& routes, const app::UserProvider& users);

}  // namespace invoice
