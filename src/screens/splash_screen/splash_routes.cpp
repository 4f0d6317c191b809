/*
 * Registers the makers of the splash and the intro slider, which read one shared copy of the
 * setup.
 */
#include "splash_routes.h"

#include "splash_face.h"
#include "splash_screen.h"
#include "startup_slider.h"

namespace splash {

void registerSplashRoutes(app::RouteTable& routes, const SplashSetup& setup) {
    // The copy still holds the providers and the shop data by reference, so they must outlive the
    // routes.
    auto shared = std::make_shared<const SplashSetup>(setup);
    routes.add(app::kSplashRoute, [shared] { return std::make_unique<SplashScreen>(shared); });
    routes.add(kSliderRoute, [shared] { return std::make_unique<StartupSlider>(shared->users, shared->data); });
}

QWidget* makeSplashFace(QWidget* parent) { return new SplashFace(parent); }

}  // namespace splash
