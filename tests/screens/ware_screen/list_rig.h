#pragma once

#include "app/provider/value_provider.h"
#include "app/shell/navigator.h"
#include "app/shell/route_table.h"
#include "screens/ware_screen/services/prepared_ware_source.h"
#include "screens/ware_screen/ware_list_screen.h"
#include "screens/ware_screen/ware_routes.h"
#include "ware_fixture.h"

// The ware list on the application's route over a first page, with the
// editor registered too, reading the wares prepared once for every list as
// the program does.
struct ListRig {
    WareFixture fx;
    app::ValueProvider values;
    std::shared_ptr<ware::PreparedWareSource> wares;
    static constexpr app::Route<> kFirstRoute{"/first"};
    app::Navigator* navigator = nullptr;
    std::optional<std::shared_ptr<const model::Ware>> picked;  // set once a picker closed
    bool pickerClosed = false;

    ware::WareListScreen& open(int width = 700, int height = 900, std::optional<app::PageKey> key = std::nullopt) {
        if (!navigator) {
            wares = std::make_shared<ware::PreparedWareSource>(fx.data());
            ware::registerWareRoutes(fx.screen.routes(), {.groups = fx.groups,
                                                          .data = fx.data(),
                                                          .users = &fx.screen.users,
                                                          .values = &values,
                                                          .wares = wares});
            fx.screen.routes().add(kFirstRoute, [] { return std::make_unique<app::Page>(kFirstRoute.name()); });
            navigator = &fx.screen.open(kFirstRoute, QSize(width, height));
        }
        fx.screen.window().resize(width, height);
        navigator->push(ware::kWareListRoute, key, [this](const std::optional<std::shared_ptr<const model::Ware>>& w) {
            pickerClosed = true;
            picked = w;
        });
        QApplication::processEvents();
        return *qobject_cast<ware::WareListScreen*>(navigator->currentPage());
    }
    // Lets the box's changes reach the index and the page rebuild.
    static void settle() {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }
};
