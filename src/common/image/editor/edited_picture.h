#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace image_editor {

// The current time in whole milliseconds since 1970-01-01 00:00 UTC.
using MillisecondClock = std::function<qint64()>;
qint64 currentMilliseconds();

// "<folder of imagePath>/edited_<ms>.jpg": the edited picture goes beside
// the one that was opened, which is left in place.
QString editedPicturePath(const QString& imagePath, qint64 ms);

// Writes the bytes whole or not at all; throws with the reason when the
// bytes are empty or the file cannot be written.
void writeEditedPicture(const QString& path, const QByteArray& jpeg);

}  // namespace image_editor
