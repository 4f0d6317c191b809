#pragma once

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "support/test_store.h"
#include "app/qt_executor.h"
#include "app/shell/page.h"
#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "services/box_names.h"
#include "support/shared_store.h"

// Pictures on disk, the error box and a page to hold controls, for the tests
// of the picture controls and pages.
namespace imaging_test {

inline QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A photo-like picture: a sky, a sun and hills, in the brand's colours.
inline QImage landscape(QSize size, QColor sky = QColor(0x43, 0x8F, 0x9F)) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient air(0, 0, 0, size.height());
    air.setColorAt(0, sky.lighter(150));
    air.setColorAt(1, sky);
    painter.fillRect(image.rect(), air);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xC1, 0x07));
    const int sun = size.height() / 5;
    painter.drawEllipse(QPoint(size.width() * 2 / 3, size.height() / 3), sun, sun);
    painter.setBrush(QColor(0x23, 0x38, 0x57));
    QPolygon hills;
    hills << QPoint(0, size.height()) << QPoint(0, size.height() * 2 / 3) << QPoint(size.width() / 3, size.height() / 2)
          << QPoint(size.width() * 2 / 3, size.height() * 3 / 4) << QPoint(size.width(), size.height() * 11 / 20)
          << QPoint(size.width(), size.height());
    painter.drawPolygon(hills);
    for (int i = 0; i < size.width(); i += 7)
        image.setPixel(i, size.height() - 1 - (i % 5), qRgb(i % 256, 120, 200));
    return image;
}

// A folder of pictures for one test.
class PictureFolder {
public:
    QString path() const { return dir_.path(); }
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir_.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    QString picture(const QString& name, QSize size = {1200, 900}, const char* format = "PNG") const {
        return write(name, encoded(landscape(size), format));
    }
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }
    static QByteArray read(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    QTemporaryDir dir_;
};

// "bug_db" open in a folder of its own, to count what was recorded.
using BugBox = test_store::RecordedErrors;

// A page shown as its own window, as the ware editor would hold the controls.
class TestPage : public app::Page {
public:
    explicit TestPage(const QString& route = QStringLiteral("/addWareScreen")) : Page(route) {
        resize(700, 800);
        show();
        QApplication::setActiveWindow(this);
        if (!QTest::qWaitForWindowExposed(this)) qWarning("test page was not shown");
    }
};

}  // namespace imaging_test
