/*
 * Connects the picture tools to the system clock and the editor page. The launcher climbs from the
 * asking widget to its page, pushes the editor route on that page's navigator with the picture's
 * path, and passes the route's result to `done`.
 */
#include "image_services.h"

#include <QDateTime>
#include <QWidget>

#include "app/shell/navigator.h"
#include "app/shell/page.h"
#include "screens/image_editor_screen/image_editor_routes.h"
#include "services/logging.h"

namespace imaging {

qint64 currentMilliseconds() { return QDateTime::currentMSecsSinceEpoch(); }

app::Page* pageOf(QWidget* widget) {
    // The search starts at the widget itself and stops at the nearest page above it.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* page = qobject_cast<app::Page*>(w)) return page;
    return nullptr;
}

ImageEditorLauncher editorThroughNavigator() {
    return [](QWidget* context, const QString& imagePath, EditorDone done) {
        app::Page* page = pageOf(context);
        app::Navigator* navigator = page ? page->navigator() : nullptr;
        if (!navigator) {
            qCWarning(services::lcPages) << "the image editor was asked for outside any page; nothing was edited";
            // This answer comes before the launcher returns, so a caller must be ready for it when
            // it asks.
            done(std::nullopt);
            return;
        }
        navigator->push(image_editor::kImageEditorRoute, imagePath,
                        [done = std::move(done)](const std::optional<QString>& edited) {
                            // An empty path counts as no edit.
                            done(edited && !edited->isEmpty() ? edited : std::nullopt);
                        });
    };
}

}  // namespace imaging
