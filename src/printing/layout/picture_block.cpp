#include "picture_block.h"

#include <QPainterPath>
#include <cmath>

#include "embedded_jpegs.h"

namespace printing {

namespace {

// The whole picture in the place: as its JPEG bytes when a PDF being drawn takes them.
void drawWholePicture(QPainter& painter, const QRectF& place, const SourcedPicture& picture) {
    EmbeddedJpegs* jpegs = picture.jpeg.isEmpty() ? nullptr : EmbeddedJpegs::current();
    const QImage standIn = jpegs ? jpegs->standIn(picture.key(), picture.pixels(), picture.jpeg) : QImage();
    if (standIn.isNull()) {
        painter.drawImage(place, picture.drawn());
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(place, standIn);
    painter.restore();
}

}  // namespace

PictureBlock::PictureBlock(PictureSource source, PictureFrame frame)
    : source_(std::move(source)), frame_(std::move(frame)) {}

qreal PictureBlock::naturalWidth() const { return frame_.size.width() + frame_.margin.left() + frame_.margin.right(); }

Laid PictureBlock::lay(qreal) const {
    const QMarginsF& m = frame_.margin;
    const QSizeF outer(frame_.size.width() + m.left() + m.right(), frame_.size.height() + m.top() + m.bottom());
    return {outer,
            [source = source_, frame = frame_](QPainter& painter, const QPointF& at) {
                const QRectF rect(at + QPointF(frame.margin.left(), frame.margin.top()), frame.size);
                QPainterPath shape;
                if (frame.circle) shape.addEllipse(rect);
                else shape.addRoundedRect(rect, frame.radius, frame.radius);
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                if (frame.background.style() != Qt::NoBrush) painter.fillPath(shape, frame.background);
                const SourcedPicture picture = source ? source() : SourcedPicture{};
                if (!picture.isNull()) {
                    // Intersecting keeps a clip the caller has already set.
                    painter.setClipPath(shape, Qt::IntersectClip);
                    const QSizeF whole(picture.pixels());
                    if (frame.fit == PictureFit::cover) {
                        // The largest part of the picture that has the frame's shape: for a 400 by
                        // 200 picture in a 100 by 100 frame it is 200 by 200, starting at x = 100.
                        const QSizeF part = rect.size().scaled(whole, Qt::KeepAspectRatio);
                        const QRectF middle(QPointF((whole.width() - part.width()) / 2, (whole.height() - part.height()) / 2),
                                            part);
                        // A picture already of the frame's shape is drawn whole, so
                        // repeats of it stay one picture in the file. So is a photo
                        // given as its JPEG bytes alone, the frame's clip hiding
                        // what lies outside its middle.
                        if (std::abs(part.width() - whole.width()) < 1 && std::abs(part.height() - whole.height()) < 1) {
                            drawWholePicture(painter, rect, picture);
                        } else if (picture.image.isNull()) {
                            // In that example the scale is 0.5, so the whole picture is drawn 200
                            // by 100, starting 50 to the left of the frame.
                            const qreal scale = rect.width() / part.width();
                            drawWholePicture(painter,
                                             QRectF(rect.topLeft() - middle.topLeft() * scale, whole * scale), picture);
                        } else {
                            painter.drawImage(rect, picture.image, middle);
                        }
                    } else {
                        const QSizeF fitted = whole.scaled(rect.size(), Qt::KeepAspectRatio);
                        // Contained, the same picture becomes 100 by 50, with 25 left free above
                        // and below.
                        drawWholePicture(painter, QRectF(rect.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted),
                                  picture);
                    }
                }
                painter.restore();
                // Drawn after the restore, since the clip would cut off the outer half of the
                // line.
                if (frame.border.style() != Qt::NoPen) {
                    painter.save();
                    painter.setRenderHint(QPainter::Antialiasing);
                    painter.setPen(frame.border);
                    painter.setBrush(Qt::NoBrush);
                    painter.drawPath(shape);
                    painter.restore();
                }
            },
            {}};
}

BlockPtr picture(PictureSource source, const PictureFrame& frame) {
    return std::make_shared<PictureBlock>(std::move(source), frame);
}

}  // namespace printing
