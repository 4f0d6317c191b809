/*
 * Makes a photo view page for each path the route is given.
 */
#include "photo_routes.h"

#include "photo_view_screen.h"

namespace photo {

void registerPhotoRoutes(app::RouteTable& routes) {
    routes.add(kPhotoViewRoute, [](const QString& path) { return std::make_unique<PhotoViewScreen>(path); });
}

}  // namespace photo
