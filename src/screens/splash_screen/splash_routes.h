#pragma once

#include <tuple>

#include "app/shell/route_table.h"
#include "splash_setup.h"

namespace splash {

// The intro slider of the very first run. The splash itself is the route
// table's own start, app::kSplashRoute.
inline constexpr app::Route<> kSliderRoute{"StartupSlider"};

inline constexpr std::tuple kSplashRoutes{app::kSplashRoute, kSliderRoute};

void registerSplashRoutes(app::RouteTable& routes, const SplashSetup& setup);

// The splash's face, for the cover start-up shows while the boxes open.
QWidget* makeSplashFace(QWidget* parent);

}  // namespace splash
