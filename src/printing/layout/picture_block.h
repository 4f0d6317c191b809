#pragma once

#include <QBrush>
#include <QImage>
#include <QMarginsF>
#include <QPen>
#include <functional>

#include "block.h"

namespace printing {

// A picture as its page draws it and, when its maker has them, the same
// pixels as a JPEG file, which a PDF takes as they are (see EmbeddedJpegs).
// A photo may come as its file's bytes alone, never decoded: its pixels are
// then decoded only where a JPEG cannot be taken as it is.
struct SourcedPicture {
    QImage image;  // null for a picture given as its JPEG bytes alone
    QByteArray jpeg;
    // Of a picture given as its JPEG bytes alone: their size in pixels, and a
    // number below zero, of this picture only, that tells it from the others.
    QSize jpegPixels = {};
    qint64 jpegKey = 0;

    bool isNull() const { return image.isNull() && jpeg.isEmpty(); }
    QSize pixels() const { return image.isNull() ? jpegPixels : image.size(); }
    // Tells pictures apart: the same for copies of one picture, never for two.
    qint64 key() const { return image.isNull() ? jpegKey : image.cacheKey(); }
    // The pixels, decoded from the JPEG bytes when given as those alone.
    QImage drawn() const { return image.isNull() ? QImage::fromData(jpeg, "JPEG") : image; }
};

// Gives a picture when its page is drawn, so a document of many pictures
// holds only the ones being drawn. A null picture leaves the frame empty.
using PictureSource = std::function<SourcedPicture()>;

enum class PictureFit { cover, contain };

// A framed place for a picture: its size, how the picture fills it, the
// shape that clips it and the line around it.
struct PictureFrame {
    QSizeF size;
    PictureFit fit = PictureFit::cover;
    bool circle = false;
    qreal radius = 0;
    QPen border = Qt::NoPen;
    QBrush background = Qt::NoBrush;
    QMarginsF margin = {};
};

// A picture in a frame of fixed size: covering it (the middle kept) or
// contained in it (centred), clipped to a circle or a rounded rectangle.
class PictureBlock final : public Block {
public:
    PictureBlock(PictureSource source, PictureFrame frame);

    Laid lay(qreal width) const override;
    qreal naturalWidth() const override;

private:
    PictureSource source_;
    PictureFrame frame_;
};

BlockPtr picture(PictureSource source, const PictureFrame& frame);

}  // namespace printing
