#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "printing/ware_list/jpeg_codec.h"
#include "printing/ware_list/tile_pictures.h"

using namespace printing;

namespace {

QString savedPicture(const QTemporaryDir& dir, const QString& name, const QImage& image, const char* format = "JPEG") {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, format, 90));
    return path;
}

QImage filledImage(QSize size, const QColor& colour, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    image.fill(colour);
    return image;
}

bool nearColour(const QColor& seen, const QColor& wanted) {
    return std::abs(seen.red() - wanted.red()) + std::abs(seen.green() - wanted.green()) +
               std::abs(seen.blue() - wanted.blue()) <
           12;
}

// The file's bytes with an EXIF block after its start that turns the picture by the orientation.
QByteArray withOrientation(const QByteArray& jpeg, quint8 orientation) {
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff += QByteArray("\x01\0", 2);                                            // one entry
    tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8) + char(orientation) + QByteArray(3, '\0');
    tiff += QByteArray(4, '\0');                                                 // no next directory
    const QByteArray block = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(block.size()) + 2;
    return jpeg.left(2) + "\xFF\xE1" + char(length >> 8) + char(length & 0xFF) + block + jpeg.mid(2);
}

// The file's bytes with its frame header claiming another size; the scan
// data stays that of the picture saved.
QByteArray withClaimedSize(QByteArray jpeg, quint16 width, quint16 height) {
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    EXPECT_GE(frame, 0);
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xFF);
    return jpeg;
}

QByteArray fileBytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writtenFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName();
}

}  // namespace

TEST(JpegCodec, ReadsAPhotoAtTheReductionItsSizeAsksFor) {
    QTemporaryDir dir;
    const QColor teal(30, 140, 130);
    const QString path = savedPicture(dir, "photo.jpg", filledImage(QSize(700, 525), teal));
    const struct {
        int reduction;
        QSize pixels;
    } cases[] = {{1, {700, 525}}, {2, {350, 263}}, {4, {175, 132}}, {8, {88, 66}}};
    for (const auto& c : cases) {
        QSize asked;
        const std::optional<QImage> image = JpegCodec::read(fileBytesOf(path), [&](QSize whole) {
            asked = whole;
            return c.reduction;
        });
        ASSERT_TRUE(image) << c.reduction;
        EXPECT_EQ(asked, QSize(700, 525));
        EXPECT_EQ(image->size(), c.pixels) << c.reduction;
        EXPECT_EQ(image->format(), QImage::Format_RGB32);
        EXPECT_TRUE(nearColour(image->pixelColor(image->width() / 2, image->height() / 2), teal)) << c.reduction;
    }
    // A grey photo comes as grey pixels of the same layout.
    const std::optional<QImage> grey =
        JpegCodec::read(fileBytesOf(savedPicture(dir, "grey.jpg", filledImage(QSize(64, 48), QColor(90, 90, 90)).convertToFormat(
                                                   QImage::Format_Grayscale8))),
                        [](QSize) { return 1; });
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->format(), QImage::Format_RGB32);
    EXPECT_TRUE(nearColour(grey->pixelColor(10, 10), QColor(90, 90, 90)));
}

TEST(JpegCodec, LeavesToQtWhatItDoesNotReadPlainly) {
    QTemporaryDir dir;
    const QImage wide = filledImage(QSize(200, 100), QColor(200, 60, 40));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(wide.save(&buffer, "JPEG", 90));
    const QString turned = writtenFile(dir, "turned.jpg", withOrientation(jpeg, 6));
    const struct {
        QString name;
        QString path;
    } cases[] = {
        {"missing", dir.filePath("missing.jpg")},
        {"not a picture", writtenFile(dir, "text.jpg", "no picture at all")},
        {"a PNG", savedPicture(dir, "photo.png", wide, "PNG")},
        {"a damaged header", writtenFile(dir, "damaged.jpg", jpeg.left(2) + QByteArray(40, '\x55'))},
        {"turned by its EXIF orientation", turned},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(JpegCodec::read(fileBytesOf(c.path), [](QSize) { return 1; })) << qPrintable(c.name);
        EXPECT_FALSE(JpegCodec::embeddable(fileBytesOf(c.path))) << qPrintable(c.name);
    }
    // A header claiming more pixels than Qt lets an image hold is left to Qt's
    // reader, which refuses it, instead of a decode that fills gigabytes.
    EXPECT_FALSE(JpegCodec::read(withClaimedSize(jpeg, 60000, 60000), [](QSize) { return 1; }));
    EXPECT_TRUE(JpegCodec::read(withClaimedSize(jpeg, 400, 200), [](QSize) { return 1; }));
    // An upright EXIF orientation is read here, and a PDF takes the file as it is.
    const QByteArray upright = withOrientation(jpeg, 1);
    EXPECT_TRUE(JpegCodec::read(upright, [](QSize) { return 1; }));
    EXPECT_EQ(JpegCodec::embeddable(upright), QSize(200, 100));
    // A grey photo is read, but not taken as it is: a PDF would show it as colour.
    EXPECT_FALSE(JpegCodec::embeddable(
        fileBytesOf(savedPicture(dir, "grey.jpg", wide.convertToFormat(QImage::Format_Grayscale8)))));
    // The tile pictures read a turned photo through Qt, turned.
    EXPECT_EQ(TilePictures::decodedFor(turned, QSizeF(72, 72), PictureFit::contain).size(), QSize(100, 200));
    EXPECT_EQ(TilePictures::decodedFor(savedPicture(dir, "plain.jpg", wide), QSizeF(72, 72), PictureFit::contain).size(),
              QSize(200, 100));
    // A file too large to be read whole (a photo with 40 MB after its end) is still drawn, read by Qt from the disk.
    const QString padded = writtenFile(dir, "padded.jpg", jpeg + QByteArray(40 * 1024 * 1024, '\0'));
    EXPECT_EQ(TilePictures::decodedFor(padded, QSizeF(72, 72), PictureFit::contain).size(), QSize(200, 100));
}

TEST(JpegCodec, WritesAJpegThatReadsBackAsThePicture) {
    QImage picture = filledImage(QSize(120, 90), QColor(20, 90, 200));
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 120; ++x) picture.setPixelColor(x, y, QColor(240, 200, 30));
    for (const QImage& image : {picture, picture.convertToFormat(QImage::Format_ARGB32)}) {
        const QByteArray jpeg = JpegCodec::write(image, 94);
        ASSERT_FALSE(jpeg.isEmpty());
        const QImage back = QImage::fromData(jpeg, "JPEG");
        ASSERT_EQ(back.size(), QSize(120, 90));
        EXPECT_TRUE(nearColour(back.pixelColor(60, 20), QColor(240, 200, 30)));
        EXPECT_TRUE(nearColour(back.pixelColor(60, 70), QColor(20, 90, 200)));
    }
    EXPECT_TRUE(JpegCodec::write(QImage(), 94).isEmpty());
}
