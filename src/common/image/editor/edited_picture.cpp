/*
 * Names the edited copy of a picture and writes it to disk.
 */
#include "edited_picture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace image_editor {

qint64 currentMilliseconds() { return QDateTime::currentMSecsSinceEpoch(); }

QString editedPicturePath(const QString& imagePath, qint64 ms) {
    // "/a/b.png" at 5 gives "/a/edited_5.jpg", whatever the original's extension.
    return QFileInfo(imagePath).path() + QStringLiteral("/edited_") + QString::number(ms) + QStringLiteral(".jpg");
}

void writeEditedPicture(const QString& path, const QByteArray& jpeg) {
    if (jpeg.isEmpty()) throw std::runtime_error("the edited picture could not be encoded");
    QSaveFile file(path);
    // QSaveFile writes to a temporary file until commit, so a failure before it leaves an existing
    // file at the path untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size() || !file.commit())
        throw std::runtime_error(("cannot write " + path + ": " + file.errorString()).toStdString());
}

}  // namespace image_editor
