/*
 * Registers a factory that builds a new editor screen for the given picture path and clock.
 */
#include "image_editor_routes.h"

#include "image_editor_screen.h"

namespace image_editor {

void registerImageEditorRoute(app::RouteTable& routes, imaging::Clock clock) {
    routes.add(kImageEditorRoute, [clock](const QString& imagePath) {
        return std::make_unique<ImageEditorScreen>(imagePath, clock);
    });
}

}  // namespace image_editor
