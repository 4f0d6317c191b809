/*
 * Ties the editor's route to a factory that builds a new page for each opening.
 */
#include "image_editor_route.h"

#include "image_editor_screen.h"

namespace image_editor {

void registerImageEditorRoute(app::RouteTable& routes, imaging::Clock clock) {
    const QString route = QString::fromLatin1(imaging::kImageEditorRoute);
    // Route and clock are captured by copy, as the factory runs after this call has returned.
    routes.add(route, [route, clock](const app::RouteArgument& argument) {
        return std::make_unique<ImageEditorScreen>(app::requiredArgument<QString>(argument, route.toStdString()),
                                                   clock);
    });
}

}  // namespace image_editor
