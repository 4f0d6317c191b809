#pragma once

#include <chrono>

#include "app/preferences/tutorial_preference.h"
#include "services/shop_data.h"

namespace app {
class UserProvider;
class WareProvider;
}  // namespace app

namespace home {

// What the home page needs from start-up.
struct HomeSetup {
    app::UserProvider& users;
    app::WareProvider& wares;
    const services::ShopData& data;
    app::TutorialPreference preference = {};
    // How long the page waits before it looks whether the tour is due.
    std::chrono::milliseconds tourWait{2000};
};

}  // namespace home
