/*
 * Opens the picture editor for a widget: its page is found through its parents, the editor's route
 * is pushed on that page's navigator, and the route's result comes back as an optional path.
 */
#include "image_services.h"

#include <QDateTime>
#include <QDebug>
#include <QWidget>

#include "app/shell/navigator.h"
#include "app/shell/page.h"

namespace imaging {

qint64 currentMilliseconds() { return QDateTime::currentMSecsSinceEpoch(); }

// The widget itself may be the page; a null widget gives null.
app::Page* pageOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* page = qobject_cast<app::Page*>(w)) return page;
    return nullptr;
}

ImageEditorLauncher editorThroughNavigator() {
    return [](QWidget* context, const QString& imagePath, EditorDone done) {
        app::Page* page = pageOf(context);
        app::Navigator* navigator = page ? page->navigator() : nullptr;
        if (!navigator) {
            qWarning() << "the image editor was asked for outside any page; nothing was edited";
            // The caller is answered on this path too, before the launcher returns.
            done(std::nullopt);
            return;
        }
        navigator->push(QString::fromLatin1(kImageEditorRoute), imagePath,
                        [done = std::move(done)](const app::RouteResult& result) {
                            // The pointer form of any_cast gives null instead of throwing, so a
                            // result without a text, like an empty path, becomes nullopt.
                            const QString* edited = std::any_cast<QString>(&result);
                            done(edited && !edited->isEmpty() ? std::optional(*edited) : std::nullopt);
                        });
    };
}

}  // namespace imaging
