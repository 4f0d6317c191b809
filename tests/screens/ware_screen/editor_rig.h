/*
 * Opens the ware editor in a test through the same route registration and navigator a page push
 * uses, and gives access to the picture folder.
 */
#pragma once

#include <QDir>

#include "app/shell/navigator.h"
#include "app/shell/route_table.h"
#include "screens/ware_screen/add_ware_screen.h"
#include "screens/ware_screen/ware_routes.h"
#include "ware_fixture.h"

// The editor on the application's route, over a first page; each open
// pushes another editor.
struct EditorRig {
    WareFixture fx;
    static constexpr app::Route<> kFirstRoute{"/first"};
    app::Navigator* navigator = nullptr;  // the fixture's, once open

    ware::AddWareScreen& open(ware::WarePtr ware = nullptr, int width = 700, int height = 900) {
        // The routes and first page are set up once, so later calls only resize the window and
        // push.
        if (!navigator) {
            ware::registerWareRoutes(fx.screen.routes(), {.groups = fx.groups, .data = fx.data()});
            fx.screen.routes().add(kFirstRoute, [] { return std::make_unique<app::Page>(kFirstRoute.name()); });
            navigator = &fx.screen.open(kFirstRoute, QSize(width, height));
        }
        fx.screen.window().resize(width, height);
        navigator->push(ware::kAddWareRoute, ware);
        QApplication::processEvents();
        // The cast is dereferenced unchecked, so the pushed page must be the editor.
        return *qobject_cast<ware::AddWareScreen*>(navigator->currentPage());
    }
    QString pictureFolder() const { return app::Address::waresImage(); }
    // Sorted by name, so tests can compare whole lists.
    QStringList pictures() const { return QDir(pictureFolder()).entryList(QDir::Files, QDir::Name); }
};

