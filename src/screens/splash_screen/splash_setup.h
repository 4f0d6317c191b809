#pragma once

#include <chrono>
#include <memory>

#include "first_frame.h"
#include "first_page.h"
#include "global_task.h"
#include "services/shop_data.h"

namespace splash {

// The splash's pauses around the load: it shows for at least their sum.
struct SplashWaits {
    std::chrono::milliseconds beforeLoad{900};
    std::chrono::milliseconds afterLoad{1100};
};

// What the splash and the intro slider need from start-up.
struct SplashSetup {
    app::UserProvider& users;
    app::WareProvider& wares;
    const services::ShopData& data;
    GlobalTask::Steps steps;
    SplashWaits waits = {};
    app::TutorialPreference preference = {};
    // Shared by every splash of the run: only the first takes the cover's frame.
    std::shared_ptr<FirstFrame> firstFrame = std::make_shared<FirstFrame>();
};

}  // namespace splash
