#pragma once

#include "app/preferences/tutorial_preference.h"
#include "app/shell/route.h"

namespace app {
class UserProvider;
}

namespace services {
class ShopData;
}

namespace splash {

// The first working page: the login page when operators exist and none is
// signed in, otherwise the home page.
app::PlainRoute workingPageRoute(const app::UserProvider& users, const services::ShopData& data);

// What the splash opens: the intro slider on the very first run (marking it
// shown), otherwise the first working page.
app::PlainRoute firstPageRoute(const app::TutorialPreference& preference, const app::UserProvider& users,
                               const services::ShopData& data);

}  // namespace splash
