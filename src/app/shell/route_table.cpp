/*
 * Turns a request into a page by settling the name and argument first, then running the factory
 * stored under that name.
 */
#include "route_table.h"

#include "not_found_page.h"

namespace app {

void RouteTable::reportError(const QString& route, const std::exception& error) const {
    if (errorSink_) errorSink_(route, error);
}

std::unique_ptr<Page> RouteTable::build(const QString& requested, const RouteArgument& argument) const {
    QString name = requested.isEmpty() ? kSplashRoute.name() : requested;
    const bool launchFile = launchFile_ && (name == kLoadBackupRoute.name() || name.contains(QStringLiteral("content://")));
    const RouteArgument given = launchFile ? RouteArgument(*launchFile_) : argument;
    if (launchFile) name = kLoadBackupRoute.name();
    // Only none or a bare QString redirects to the backup loader below; an argument of another
    // kind leaves the name as it came.
    const bool textOrNone = !given.has_value() || std::any_cast<QString>(&given) != nullptr;
    if (name.startsWith("content://") && textOrNone) name = kLoadBackupRoute.name();
    const auto it = routes_.find(name);
    if (it == routes_.end()) return std::make_unique<NotFoundPage>(name);
    try {
        // The factory throws RouteArgumentError on a wrong kind of argument, which the handler
        // below turns into a report and a not-found page.
        return it->second(given);
    } catch (const std::exception& e) {
        reportError(name, e);
        return std::make_unique<NotFoundPage>(name);
    }
}

}  // namespace app
