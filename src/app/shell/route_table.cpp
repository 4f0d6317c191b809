#include "route_table.h"

#include "not_found_page.h"

namespace app {

void RouteTable::add(const QString& name, Factory factory) { routes_[name] = std::move(factory); }

std::unique_ptr<Page> RouteTable::build(const QString& requested, const RouteArgument& argument) const {
    QString name = requested.isEmpty() ? QString(kSplash) : requested;
    const bool textOrNone = !argument.has_value() || std::any_cast<QString>(&argument) != nullptr;
    if (name.startsWith("content://") && textOrNone) name = kLoadBackup;
    const auto it = routes_.find(name);
    if (it == routes_.end()) return std::make_unique<NotFoundPage>(name);
    try {
        return it->second(argument);
    } catch (const std::exception& e) {
        if (errorSink_) errorSink_(name, e);
        return std::make_unique<NotFoundPage>(name);
    }
}

}  // namespace app
