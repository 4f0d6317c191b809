#pragma once

#include <QString>
#include <tuple>

#include "app/shell/route_table.h"

namespace photo {

// The photo view on the picture file at the given path.
inline constexpr app::Route<QString> kPhotoViewRoute{"/photo-view-screen"};

inline constexpr std::tuple kPhotoRoutes{kPhotoViewRoute};

void registerPhotoRoutes(app::RouteTable& routes);

}  // namespace photo
