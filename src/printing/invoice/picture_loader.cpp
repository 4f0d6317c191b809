/*
 * Decodes one picture file into an image, recording a failure and returning a null image rather
 * than throwing.
 */
#include "picture_loader.h"

#include <QFileInfo>
#include <QImageReader>

namespace printing {

QImage PictureLoader::load(const std::optional<QString>& path) {
    if (!path || path->isEmpty()) return {};
    if (!QFileInfo(*path).isFile()) {
        problems_.push_back({*path, QStringLiteral("The picture file does not exist")});
        return {};
    }
    QImageReader reader(*path);
    // Applies the orientation stored in the file, which the reader otherwise ignores.
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull()) problems_.push_back({*path, reader.errorString()});
    return picture;
}

}  // namespace printing
