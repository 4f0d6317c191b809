#pragma once

#include <QDir>

#include "app/shell/navigator.h"
#include "screens/ware_screen/add_ware_screen.h"
#include "screens/ware_screen/ware_routes.h"
#include "ware_fixture.h"

// The editor on the application's route, over a first page.
struct EditorRig {
    WareFixture fx;
    app::RouteTable routes;
    std::unique_ptr<app::Navigator> navigator;

    ware_screen::AddWareScreen& open(ware_screen::WarePtr ware = nullptr, int width = 700, int height = 900) {
        ware_screen::registerWareRoutes(routes, {.groups = fx.groups, .store = [this] { return *fx.store; }});
        routes.add("/first", [](const app::RouteArgument&) { return std::make_unique<app::Page>("/first"); });
        navigator = std::make_unique<app::Navigator>(routes);
        navigator->resize(width, height);
        navigator->push("/first");
        navigator->push(ware_screen::AddWareScreen::kRoute, ware ? app::RouteArgument(ware) : app::RouteArgument());
        navigator->setVisible(true);
        QApplication::processEvents();
        return *qobject_cast<ware_screen::AddWareScreen*>(navigator->currentPage());
    }
    QString pictureFolder() const { return app::Address::waresImage(); }
    QStringList pictures() const { return QDir(pictureFolder()).entryList(QDir::Files, QDir::Name); }
};

