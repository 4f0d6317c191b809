#include "image_editor_route.h"

#include "image_editor_screen.h"

namespace image_editor {

void registerImageEditorRoute(app::RouteTable& routes, MillisecondClock clock) {
    const QString route = ImageEditorScreen::kRoute;
    routes.add(route, [route, clock](const app::RouteArgument& argument) {
        return std::make_unique<ImageEditorScreen>(app::requiredArgument<QString>(argument, route.toStdString()),
                                                   clock);
    });
}

void openImageEditor(app::Navigator& navigator, const QString& imagePath,
                     std::function<void(std::optional<QString>)> done) {
    navigator.push(ImageEditorScreen::kRoute, imagePath, [done = std::move(done)](const app::RouteResult& result) {
        if (!done) return;
        const auto* path = std::any_cast<QString>(&result);
        done(path ? std::optional<QString>(*path) : std::nullopt);
    });
}

}  // namespace image_editor
