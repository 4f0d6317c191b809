#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/shell/navigator.h"
#include "app/shell/route_table.h"
#include "edited_picture.h"

namespace image_editor {

// "/image-editor-screen" opens the editor page on the picture whose path is
// its one argument, a text.
void registerImageEditorRoute(app::RouteTable& routes, MillisecondClock clock = currentMilliseconds);

// Opens the editor page on the picture; `done` hears the edited file's path,
// or none when the user left without finishing.
void openImageEditor(app::Navigator& navigator, const QString& imagePath,
                     std::function<void(std::optional<QString>)> done);

}  // namespace image_editor
