#pragma once

#include <chrono>
#include <memory>

#include "app/preferences/tutorial_preference.h"
#include "services/shop_data.h"

namespace app {
class UserProvider;
class WareProvider;
}  // namespace app

namespace note {
class ToDoSourceCache;
}

namespace home {

// What the home page needs from start-up.
struct HomeSetup {
    app::UserProvider& users;
    app::WareProvider& wares;
    const services::ShopData& data;
    // The reminders' records the carousel shares with the reminder list; none: its own.
    std::shared_ptr<note::ToDoSourceCache> reminders = {};
    app::TutorialPreference preference = {};
    // How long the page waits before it looks whether the tour is due.
    std::chrono::milliseconds tourWait{2000};
};

}  // namespace home
