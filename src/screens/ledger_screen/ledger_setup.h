#pragma once

#include <memory>

#include "services/shop_data.h"

namespace app {
class UserProvider;
}
namespace common {
class JalaliDatePicker;
}

namespace ledger {

// What the book-account pages need from start-up: the boxes, the holder of
// the role check and the description snippets, and the date picker (tests
// answer in its place; none is the Jalali picker dialog).
struct LedgerSetup {
    app::UserProvider& users;
    const services::ShopData& data;
    std::shared_ptr<common::JalaliDatePicker> picker{};
};

}  // namespace ledger
