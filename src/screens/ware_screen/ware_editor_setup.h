#pragma once

#include "page_kit/pictures/image_services.h"

namespace app {
class UserProvider;
class WareProvider;
}  // namespace app
namespace services {
class ShopData;
}

namespace ware {

// What the ware editor needs from start-up.
struct WareEditorSetup {
    app::WareProvider& groups;
    const services::ShopData& data;
    const app::UserProvider* users = nullptr;  // the shop's currency; none: the rial
    imaging::ImageServices images = {};
};

}  // namespace ware
