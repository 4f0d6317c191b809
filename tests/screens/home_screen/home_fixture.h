/*
 * Runs the home page on real boxes in a temporary folder, with the navigator and routes around it.
 * The constructor opens the boxes and stores a blank shop; `open` then registers the routes,
 * builds the window and pushes the home page. The page reads the shared holders and the shop data
 * through `setup`, so an operator or notices can be put in place beforehand. The readers of the
 * navigator, window and current route need `open` to have run.
 */
#pragma once

#include <QApplication>
#include <QVBoxLayout>
#include <memory>

#include "app/provider/user_provider.h"
#include "app/provider/ware_provider.h"
#include "app/shell/navigator.h"
#include "app/startup/pending_routes.h"
#include "dorv/dorv_impl.h"
#include "screens/home_screen/home_routes.h"
#include "screens/home_screen/home_screen.h"
#include "services/box_names.h"
#include "services/dorv_boxes.h"
#include "services/shop_data.h"
#include "support/test_store.h"

// The boxes the home page reads, open in a fresh folder; the shared holders;
// every route of the application (the lists still the honest "not built"
// pages) and a window whose navigator starts at the home page.
class HomeFixture {
public:
    HomeFixture() {
        namespace names = services::box_names;
        shops_ = boxes_.open<model::Shop>(names::kShop);
        wares_ = boxes_.open<model::Ware>(names::kWares);
        notices_ = boxes_.open<model::Notice>(names::kNotices);
        bugs_ = boxes_.open<model::Bug>(names::kBugs);
        // Created once the boxes above are open, as it works on the data they hold.
        data_ = std::make_unique<services::ShopData>(dorv::Dorv());
        services::DorvBoxes::putShop(model::Shop{});
    }
    ~HomeFixture() {
        // The window goes first, since its pages refer to the holders and the shop data. Events
        // still queued then run while the boxes are open.
        window_.reset();
        QApplication::processEvents();
    }

    // The preference file of this fixture and no waits.
    home::HomeSetup setup() {
        // Hands out references to this fixture's members, so the result must not outlive the
        // fixture.
        return {.users = users,
                .wares = wares,
                .data = *data_,
                .preference = preference(),
                .tourWait = std::chrono::milliseconds(0)};
    }
    // A new object for each call but on the same file path, so what one stores another can read.
    app::TutorialPreference preference() const { return app::TutorialPreference(boxes_.path("preferences.ini")); }

    // A shown window of the given width with the home page on top.
    home::HomeScreen& open(int width, const home::HomeSetup& with, int height = 800) {
        // Both sets of routes have to be in the table before the home route is pushed.
        home::registerHomeRoutes(routes_, with);
        app::registerPendingRoutes(routes_);
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // Owned by the window; the member is only a plain pointer to it and must not be deleted.
        navigator_ = new app::Navigator(routes_, window_.get());
        layout->addWidget(navigator_);
        window_->resize(width, height);
        navigator_->push(home::kHomeRoute);
        window_->show();
        QApplication::processEvents();
        // Dereferenced unchecked, so the push must have left a home page on top.
        return *home();
    }
    home::HomeScreen& open(int width) { return open(width, setup()); }

    // Null before `open` and whenever another kind of page is on top.
    home::HomeScreen* home() const {
        return navigator_ ? qobject_cast<home::HomeScreen*>(navigator_->currentPage()) : nullptr;
    }
    app::Navigator& navigator() const { return *navigator_; }
    QWidget& window() const { return *window_; }
    const QString currentRoute() const { return navigator_->currentPage()->routeName(); }

    // Signs in an operator whose user type is refused the given routes.
    void signInDenied(const QStringList& deniedRoutes, const QString& shopName = QStringLiteral("فروشگاه نمونه")) {
        dorv::List routes;
        for (const QString& route : deniedRoutes) routes.push_back(dorv::Value(route.toStdString()));
        model::Shop shop;
        shop.shopName = shopName.toStdString();
        // The operator is tied to this entry by name: `userType` below repeats it exactly, and a
        // different spelling would leave the denied routes without effect on them.
        shop.userTypes =
            std::vector<dorv::Map>{dorv::Map{{"name", dorv::Value("فروشنده")}, {"routes", dorv::Value(routes)}}};
        model::User seller = model::User::getDefaultUser();
        seller.name = "سارا";
        seller.lastName = "احمدی";
        seller.userType = "فروشنده";
        seller.userId = "op-1";
        shop.activeUser = seller;
        // The shop goes to the box and to the user holder alike, so both know the same operator
        // and denied routes.
        services::DorvBoxes::putShop(shop);
        users.getData(shop);
    }

    void addNotice(const std::string& id, bool seen) {
        model::Notice notice;
        notice.noticeId = id;
        notice.title = "notice";
        notice.seen = seen;
        notices_.put(id, std::make_shared<const model::Notice>(notice));
    }

    // Declared ahead of the private members and so destroyed after them; the pages and the shop
    // data are gone before these holders are.
    app::UserProvider users;
    app::WareProvider wares;

private:
    test_store::TempBoxes boxes_;
    dorv::Box<model::Shop> shops_;
    dorv::Box<model::Ware> wares_;
    dorv::Box<model::Notice> notices_;
    dorv::Box<model::Bug> bugs_;
    std::unique_ptr<services::ShopData> data_;
    app::RouteTable routes_;
    std::unique_ptr<QWidget> window_;
    app::Navigator* navigator_ = nullptr;
};
