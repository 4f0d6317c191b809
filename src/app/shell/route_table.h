#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "page.h"
#include "route_argument.h"

namespace app {

// Route name → page factory. Each screen family registers its own routes.
class RouteTable {
public:
    using Factory = std::function<std::unique_ptr<Page>(const RouteArgument&)>;
    using ErrorSink = std::function<void(const QString& route, const std::exception& error)>;

    void add(const QString& name, Factory factory);
    bool contains(const QString& name) const { return routes_.count(name) > 0; }
    // Where a page that fails to build (a wrong kind of argument) is reported.
    void setErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }

    // The page of a request. A missing name opens the splash; a name that
    // begins with "content://" opens the backup loader; an unknown name, or a
    // page that fails to build, opens the not-found page.
    std::unique_ptr<Page> build(const QString& name, const RouteArgument& argument) const;

    static constexpr const char* kSplash = "/splash-screen";
    static constexpr const char* kLoadBackup = "load-backup-screen";

private:
    std::map<QString, Factory> routes_;
    ErrorSink errorSink_;
};

}  // namespace app
