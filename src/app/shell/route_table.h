#pragma once

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <type_traits>

#include "page.h"
#include "route_argument.h"
#include "shell_routes.h"

namespace app {

// Route name → page factory. Each screen family registers its own routes.
class RouteTable {
public:
    using ErrorSink = std::function<void(const QString& route, const std::exception& error)>;

    // `make` builds the page from the route's argument; a route without
    // argument may give one that takes none.
    template <class Argument, class Result, class Make>
    void add(const Route<Argument, Result>& route, Make make) {
        addFactory(route, [route, make = std::move(make)](const RouteArgument& argument) -> std::unique_ptr<Page> {
            if constexpr (std::is_same_v<Argument, NoArgument> && std::is_invocable_v<const Make&>)
                return make();
            else
                return make(routeArgumentAs<Argument>(argument, route));
        });
    }
    bool contains(const RouteName& route) const { return routes_.count(route.name()) > 0; }
    // Where a page that fails to build (a wrong kind of argument) is reported.
    void setErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }
    void reportError(const QString& route, const std::exception& error) const;

    // The backup file the application was handed as it started: every later
    // request of the backup loader, or of a name holding "content://", is
    // handed that file in place of its own argument.
    void setLaunchFile(std::optional<QString> path) { launchFile_ = std::move(path); }

    // The page of a request as it came. A missing name opens the splash; a
    // name that begins with "content://" opens the backup loader; an unknown
    // name, or a page that fails to build, opens the not-found page.
    std::unique_ptr<Page> build(const QString& name, const RouteArgument& argument) const;
    // The page of a route opened without an argument.
    std::unique_ptr<Page> build(const PlainRoute& route) const { return build(route.name(), {}); }

private:
    using Factory = std::function<std::unique_ptr<Page>(const RouteArgument&)>;

    void addFactory(const RouteName& route, Factory factory) { routes_[route.name()] = std::move(factory); }

    std::map<QString, Factory> routes_;
    ErrorSink errorSink_;
    std::optional<QString> launchFile_;
};

}  // namespace app
