#pragma once

#include "services/shop_data.h"

namespace app {
class UserProvider;
}

namespace bill {

// What the bill pages need from start-up: the boxes and the role check's holder.
struct BillSetup {
    const app::UserProvider& users;
    const services::ShopData& data;
};

}  // namespace bill
