#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace imaging {

// A picture read once for showing, at most `longestSide` pixels on its longer
// side (a photo turned as its camera noted), and drawn either to cover a
// rectangle or to fit whole inside it. The last scaled copy is kept, so a
// repaint at the same size costs no scaling.
class Picture {
public:
    static constexpr int kShownSide = 1600;

    Picture() = default;
    static Picture fromFile(const QString& path, int longestSide = kShownSide);
    static Picture fromBytes(const QByteArray& bytes, int longestSide = kShownSide);

    bool isNull() const { return image_.isNull(); }
    QSize size() const { return image_.size(); }
    const QImage& image() const { return image_; }

    // Fills `rect`, cutting off what overflows, with rounded corners.
    void paintCover(QPainter& painter, const QRectF& rect, qreal radius = 0) const;
    // Whole and centred in `rect`, never larger than the picture itself.
    void paintFitted(QPainter& painter, const QRectF& rect) const;

private:
    explicit Picture(QImage image) : image_(std::move(image)) {}
    const QPixmap& scaled(const QSize& size, qreal ratio) const;

    QImage image_;
    mutable QPixmap scaled_;
};

}  // namespace imaging
