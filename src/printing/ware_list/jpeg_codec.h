#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace printing {

// Photos read and written by libjpeg itself rather than through Qt's image
// plugin. Qt's reader decodes into lines of three bytes and converts every
// line again, which took twice as long as the decoding, and every reader and
// writer of Qt's takes the plugin list's shared lock. Here the decoder writes
// the image's own pixels, and the encoder reads them, as they lie.
class JpegCodec {
public:
    // The reduction (1, 2, 4 or 8) a photo of this size is decoded at.
    using Reduction = std::function<int(QSize whole)>;

    // The pixels (RGB32) of the JPEG file's bytes, decoded at the reduction
    // the photo's size asks for. Nothing when the file is not a plain JPEG
    // this reads: not a JPEG, in CMYK, turned by its EXIF orientation, or
    // damaged; Qt's reader then reads it, or names the fault.
    static std::optional<QImage> read(const QByteArray& file, const Reduction& reduction);

    // The size in pixels of a JPEG file that a PDF shows as it is, as its
    // pixels decoded here would be drawn: eight-bit colour (YCbCr), upright,
    // Huffman coded. Nothing for any other file.
    static std::optional<QSize> embeddable(const QByteArray& file);

    // The image as a baseline JPEG file of this quality, its colour halved
    // both ways as Qt's writer does; empty when it cannot be encoded.
    static QByteArray write(const QImage& image, int quality);
};

}  // namespace printing
