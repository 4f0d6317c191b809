#pragma once

#include "app/shell/route_table.h"
#include "splash_setup.h"

namespace splash {

// "/splash-screen" opens the splash and "StartupSlider" the intro slider;
// neither takes an argument.
void registerSplashRoutes(app::RouteTable& routes, const SplashSetup& setup);

}  // namespace splash
