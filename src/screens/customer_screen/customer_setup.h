#pragma once

#include "app/files/pickers.h"
#include "services/shop_data.h"

namespace app {
class UserProvider;
}

namespace customer {

// What the customer pages need from start-up: the boxes, the role check's
// holder, and the file picker of the picture slot (tests answer in its place).
struct CustomerSetup {
    const app::UserProvider& users;
    const services::ShopData& data;
    app::PathPicker pickFile = app::pickPictureWithDialog;
};

}  // namespace customer
