/*
 * Paints the white marks with QPainter at fixed sizes. The two word marks go through text(), which
 * draws on a generous canvas and crops the result, so their final size depends on the font family
 * passed in; makerLogo() then sizes its gem from the cropped words.
 */
#include "brand_marks.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "paint_kit.h"

namespace brand_marks {

using namespace paint_kit;

namespace {

QImage text(const QString& words, const QString& family, int weight, int pixelSize, qreal spacing = 0) {
    // Room for two extra ems across and double the height, before cropping: eight letters at 120
    // pixels get 1200 by 240.
    QImage image = canvas(pixelSize * (words.size() + 2), pixelSize * 2);
    QPainter painter(&image);
    prepare(painter);
    QFont font(family);
    font.setWeight(QFont::Weight(weight));
    font.setPixelSize(pixelSize);
    if (spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    painter.setFont(font);
    painter.setPen(kWhite);
    painter.drawText(image.rect(), Qt::AlignCenter, words);
    // The painter is finished before the image is read for cropping.
    painter.end();
    return cropToContent(image, pixelSize / 16);
}

}  // namespace

QImage logo() {
    QImage image = canvas(512, 512);
    QPainter painter(&image);
    prepare(painter);
    fillRounded(painter, QRectF(16, 16, 480, 480), 136, kWhite);

    // Clear mode erases whatever the brush colour is, so the shapes below become transparent holes
    // in the white square.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setBrush(Qt::black);
    const qreal baseline = 392, width = 70;
    const qreal lefts[] = {118, 221, 324};
    const qreal heights[] = {112, 178, 250};
    // The bars share the bottom edge at 392, so their tops rise from 280 to 214 to 142.
    for (int i = 0; i < 3; ++i) painter.drawRoundedRect(QRectF(lefts[i], baseline - heights[i], width, heights[i]), 22, 22);
    painter.drawEllipse(QPointF(168, 172), 42, 42);
    return image;
}

QImage namePicture(const QString& family) { return text(QString::fromUtf8("تاروو"), family, 800, 220); }

QImage makerLogo(const QString& family) {
    const QImage words = text(QStringLiteral("brelmont"), family, 600, 120, 2);
    const int markSize = words.height();
    QImage image = canvas(markSize + 36 + words.width(), words.height());
    QPainter painter(&image);
    prepare(painter);

    // Two facets of a gem: one solid, one translucent.
    const qreal s = markSize, half = s / 2;
    QPainterPath left, right;
    left.moveTo(half, 0);
    left.lineTo(half, s);
    left.lineTo(s * 0.08, half);
    left.closeSubpath();
    right.moveTo(half, 0);
    right.lineTo(s * 0.92, half);
    right.lineTo(half, s);
    right.closeSubpath();
    painter.setBrush(kWhite);
    painter.drawPath(left);
    QColor faint = kWhite;
    faint.setAlphaF(0.6);
    painter.setBrush(faint);
    painter.drawPath(right);

    painter.drawImage(QPointF(markSize + 36, 0), words);
    return image;
}

}  // namespace brand_marks
