#pragma once

#include <chrono>

#include "screens/splash_screen/splash_routes.h"
#include "support/screen_fixture.h"

// Start-up steps that reach nothing outside the test's folder.
inline splash::GlobalTask::Steps quietSteps() {
    return {.prepareSecureStore = [] {},
            .appVersion = [] { return QStringLiteral("9.9.9"); },
            .startBackgroundWork = [] {}};
}

// The splash's setup on the fixture, with no waits.
inline splash::SplashSetup splashSetup(ScreenFixture& fixture, splash::GlobalTask::Steps steps = quietSteps()) {
    return {.users = fixture.users,
            .wares = fixture.wares,
            .data = fixture.data(),
            .steps = std::move(steps),
            .waits = {std::chrono::milliseconds(0), std::chrono::milliseconds(0)},
            .preference = fixture.preference()};
}

// The application's routes started at the given one, in a shown window.
inline app::Navigator& openSplash(ScreenFixture& fixture, const splash::SplashSetup& setup, const app::PlainRoute& first) {
    splash::registerSplashRoutes(fixture.routes(), setup);
    return fixture.open(first, QSize(450, 800));
}
