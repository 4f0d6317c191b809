#pragma once

#include <memory>

#include "app/provider/user_provider.h"
#include "app/provider/ware_provider.h"
#include "app/shell/navigator.h"
#include "dorv/dorv_impl.h"
#include "screens/home_screen/home_routes.h"
#include "screens/splash_screen/splash_routes.h"
#include "screens/user_screen/user_routes.h"
#include "services/box_names.h"
#include "services/dorv_boxes.h"
#include "services/shop_data.h"
#include "support/test_store.h"

// Boxes the splash reads, open in a fresh folder, the shared holders, and a
// navigator whose login and home routes are plain pages.
class SplashFixture {
public:
    // The boxes are opened before ShopData is made over them.
    SplashFixture() {
        namespace names = services::box_names;
        shops_ = boxes_.open<model::Shop>(names::kShop);
        wares_ = boxes_.open<model::Ware>(names::kWares);
        users_ = boxes_.open<model::User>(names::kUsers);
        bugs_ = boxes_.open<model::Bug>(names::kBugs);
        data_ = std::make_unique<services::ShopData>(dorv::Dorv());
    }
    // The pages go first, while the routes, holders and data they were built with still exist.
    // Saying so here keeps that true even if the members are reordered.
    ~SplashFixture() {
        navigator_.reset();
    }

    // The splash's setup with nothing reaching outside the folder and no waits.
    splash::SplashSetup setup(splash::GlobalTask::Steps steps = quietSteps()) {
        return {.users = userHolder,
                .wares = wareHolder,
                .data = *data_,
                .steps = std::move(steps),
                .waits = {std::chrono::milliseconds(0), std::chrono::milliseconds(0)},
                .preference = preference()};
    }
    static splash::GlobalTask::Steps quietSteps() {
        return {.prepareSecureStore = [] {},
                .appVersion = [] { return QStringLiteral("9.9.9"); },
                .startBackgroundWork = [] {}};
    }
    // Each call makes a new object over the same preferences.ini in the fixture's folder.
    app::TutorialPreference preference() const {
        return app::TutorialPreference(boxes_.path("preferences.ini"));
    }

    // Starts the application's routes at the given one, in a shown window.
    app::Navigator& open(const splash::SplashSetup& with, const app::PlainRoute& route) {
        splash::registerSplashRoutes(routes_, with);
        // These two are bare pages that carry just the route's name, enough to tell where the
        // splash went. The route is captured by copy because the loop variable is gone when the
        // page is made.
        for (const app::Route<>& other : {user::kChooseUserRoute, home::kHomeRoute})
            routes_.add(other, [other] { return std::make_unique<app::Page>(other.name()); });
        navigator_ = std::make_unique<app::Navigator>(routes_);
        navigator_->resize(450, 800);
        navigator_->push(route);
        navigator_->setVisible(true);
        return *navigator_;
    }

    const services::ShopData& data() const { return *data_; }

    static model::User anOperator(const std::string& id) {
        model::User user = model::User::getDefaultUser();
        user.name = "مریم";
        user.userName = "maryam";
        user.userType = "admin";
        user.userId = id;
        return user;
    }
    // The box key equals the record's userId, so an operator can be found by the id a shop record
    // remembers.
    void addOperator(const std::string& id) { users_.put(id, std::make_shared<const model::User>(anOperator(id))); }

    app::UserProvider userHolder;
    app::WareProvider wareHolder;
    dorv::Box<model::Shop> shops_;
    dorv::Box<model::Ware> wares_;
    dorv::Box<model::User> users_;
    dorv::Box<model::Bug> bugs_;

private:
    test_store::TempBoxes boxes_;
    std::unique_ptr<services::ShopData> data_;
    app::RouteTable routes_;
    std::unique_ptr<app::Navigator> navigator_;
};
