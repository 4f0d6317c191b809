#pragma once

#include <functional>

#include "screens/customer_screen/services/prepared_customers.h"
#include "screens/customer_screen/services/customer_store.h"

namespace app {
class Page;
class UserProvider;
}  // namespace app

namespace customer {

// The delete button of a customer's details: the role check ("deleteUser",
// which shows its own refusal), then the question; "بله" deletes the
// customer by its key and then calls `afterDelete`. A failed delete is
// recorded and shown on the page, and nothing closes. The picture file stays.
void confirmCustomerDelete(app::Page& page, const app::UserProvider& users, CustomerStore store,
                           const CustomerPtr& customer, std::function<void()> afterDelete);

// The edit button of a customer's details: the editor, with the role check,
// on the customer as stored now (as shown when it is gone meanwhile).
void openCustomerEditor(app::Page& page, const app::UserProvider& users, const CustomerStore& store,
                        const CustomerPtr& customer);

}  // namespace customer
