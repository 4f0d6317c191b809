#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/shell/navigator.h"
#include "app/shell/route_table.h"
#include "common/image/image_services.h"

namespace image_editor {

// "/image-editor-screen" opens the editor page on the picture whose path is
// its one argument, a text.
void registerImageEditorRoute(app::RouteTable& routes, imaging::Clock clock = imaging::currentMilliseconds);

}  // namespace image_editor
