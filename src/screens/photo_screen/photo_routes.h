#pragma once

#include "app/shell/route_table.h"

namespace photo {

// "/photo-view-screen" opens the photo view on the picture file whose path
// is its QString argument.
void registerPhotoRoutes(app::RouteTable& routes);

}  // namespace photo
