#include "photo_routes.h"

#include "photo_view_screen.h"

namespace photo {

void registerPhotoRoutes(app::RouteTable& routes) {
    routes.add(kPhotoViewRoute, [](const app::RouteArgument& argument) {
        return std::make_unique<PhotoViewScreen>(app::requiredArgument<QString>(argument, kPhotoViewRoute));
    });
}

}  // namespace photo
