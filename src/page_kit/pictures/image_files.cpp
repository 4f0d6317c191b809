/*
 * Formats file sizes for display, names files beside a picture and reads a file whole. Read
 * failures leave as exceptions, so callers need not test the returned bytes for them.
 */
#include "image_files.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "services/regular_file.h"

namespace imaging {

namespace {

constexpr qint64 kKilobyte = 1024;
constexpr qint64 kMegabyte = 1024 * 1024;

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason) {
    throw std::runtime_error((what + " " + path + ": " + reason).toStdString());
}

}  // namespace

QString formatFileSize(qint64 bytes, const app::AppLocalizations& texts) {
    if (bytes < kKilobyte) return texts.bytesSize(QString::number(bytes));
    // 1536 bytes give 1.50. The unit is chosen before rounding, so 1048575 bytes still count as
    // kilobytes and show as 1024.00.
    if (bytes < kMegabyte) return texts.kilobytesSize(QString::number(double(bytes) / kKilobyte, 'f', 2));
    return texts.megabytesSize(QString::number(double(bytes) / kMegabyte, 'f', 2));
}

QString stampedPathBeside(const QString& picture, QStringView prefix, qint64 ms) {
    return QFileInfo(picture).absolutePath() + u'/' + prefix.toString() + QString::number(ms) + QStringLiteral(".jpg");
}

QByteArray readWholeFile(const QString& path) {
    QFile file;
    QString why;
    if (!services::openRegularFile(file, path, &why)) fail(QStringLiteral("cannot read"), path, why);
    QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, so only the error state tells a cut-off read
    // from a complete one.
    if (file.error() != QFileDevice::NoError) fail(QStringLiteral("cannot read"), path, file.errorString());
    return bytes;
}

}  // namespace imaging
