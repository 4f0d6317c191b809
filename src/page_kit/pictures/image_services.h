#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/files/pickers.h"
#include "preview_compressor.h"

class QWidget;

namespace app {
class Page;
}

namespace imaging {

// The current time in whole milliseconds since 1970-01-01 00:00 UTC; the
// picture tools name their files with it.
using Clock = std::function<qint64()>;
qint64 currentMilliseconds();

// Opens the image editor on a picture. `done` hears the path of the edited
// file, or none when the user left the editor without finishing. `context`
// is a widget of the page that asks.
using EditorDone = std::function<void(const std::optional<QString>& editedPath)>;
using ImageEditorLauncher = std::function<void(QWidget* context, const QString& imagePath, EditorDone done)>;

// The application's launcher: the editor page, pushed onto the navigator of
// the page that holds `context`.
ImageEditorLauncher editorThroughNavigator();

// The page that holds `widget`, none outside any page. Failures of the picture
// controls are recorded with it as their context.
app::Page* pageOf(QWidget* widget);

// What the picture tools ask of the world, in one place so tests can answer
// in its stead.
struct ImageServices {
    Clock clock = currentMilliseconds;
    PreviewCompressor::Worker compress = PreviewCompressor::concurrentWorker();
    ImageEditorLauncher editor = editorThroughNavigator();
    app::PathPicker pickFile = app::pickPictureWithDialog;
};

}  // namespace imaging
