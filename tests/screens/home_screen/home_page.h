#pragma once

#include <chrono>

#include "screens/home_screen/home_routes.h"
#include "screens/home_screen/home_screen.h"
#include "support/shared_store.h"
#include "support/screen_fixture.h"

// The home page's setup on the fixture: its preference file and no waits.
inline home::HomeSetup homeSetup(ScreenFixture& fixture) {
    return {.users = fixture.users,
            .wares = fixture.wares,
            .data = fixture.data(),
            .preference = fixture.preference(),
            .tourWait = std::chrono::milliseconds(0)};
}

// A shown window of the given width with the home page on top, over a shop
// record with nothing set.
inline home::HomeScreen& openHome(ScreenFixture& fixture, int width, const home::HomeSetup& setup, int height = 800) {
    if (!shared_store::storedShop()) shared_store::putShop(model::Shop{});
    home::registerHomeRoutes(fixture.routes(), setup);
    return *qobject_cast<home::HomeScreen*>(fixture.open(home::kHomeRoute, QSize(width, height)).currentPage());
}
inline home::HomeScreen& openHome(ScreenFixture& fixture, int width) { return openHome(fixture, width, homeSetup(fixture)); }
