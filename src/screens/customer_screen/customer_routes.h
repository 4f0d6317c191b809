#pragma once

#include <memory>
#include <optional>
#include <tuple>

#include "app/shell/route.h"

namespace model {
struct User;
}

namespace customer {

// The customer editor: the customer to edit, none for a new one.
inline constexpr app::Route<std::shared_ptr<const model::User>> kAddCustomerRoute{"/addCustomerScreen"};
// The customer list; with a key of its own it is a picker and closes with
// the customer tapped.
inline constexpr app::Route<std::optional<app::PageKey>, std::shared_ptr<const model::User>> kCustomerListRoute{
    "/CustomerListScreen"};

inline constexpr std::tuple kCustomerRoutes{kAddCustomerRoute, kCustomerListRoute};

}  // namespace customer
