#pragma once

#include <QString>
#include <tuple>

#include "app/shell/route_table.h"
#include "page_kit/pictures/image_services.h"

namespace image_editor {

// The editor page on the picture at the given path; closes with the path of
// the edited file, or none when the user left without finishing.
inline constexpr app::Route<QString, QString> kImageEditorRoute{"/image-editor-screen"};

inline constexpr std::tuple kImageEditorRoutes{kImageEditorRoute};

void registerImageEditorRoute(app::RouteTable& routes, imaging::Clock clock = imaging::currentMilliseconds);

}  // namespace image_editor
