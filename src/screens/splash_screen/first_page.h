#pragma once

#include <QString>

#include "app/preferences/tutorial_preference.h"

namespace app {
class UserProvider;
}

namespace services {
class Boxes;
}

namespace splash {

inline constexpr const char* kSliderRoute = "StartupSlider";
inline constexpr const char* kLoginRoute = "/choose-user-screen";
inline constexpr const char* kHomeRoute = "/homeScreen";

// The first working page: the login page when operators exist and none is
// signed in, otherwise the home page.
QString workingPageRoute(const app::UserProvider& users, const services::Boxes& boxes);

// What the splash opens: the intro slider on the very first run (marking it
// shown), otherwise the first working page.
QString firstPageRoute(const app::TutorialPreference& preference, const app::UserProvider& users,
                       const services::Boxes& boxes);

}  // namespace splash
