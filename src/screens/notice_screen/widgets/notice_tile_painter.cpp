/*
 * Draws a notice tile in layers: a shadow when unseen, the gradient card, the picture or a bell at
 * the start side, then the title and up to two lines of content. The page's direction decides
 * which side is the start, while each text's own direction decides its alignment. The picture is
 * faded in an image of its own, so that its mask does not touch the card beneath.
 */
#include "notice_tile_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"

namespace notice {

namespace {

constexpr qreal kSeenOpacity = 0.7;
constexpr qreal kUnseenOpacity = 0.99;
constexpr int kTitleSize = 13;
constexpr int kContentSize = 10;
constexpr int kBellSize = 48;

// The picture covering its area, anchored at the start side, fading out
// towards the texts from half of its width.
QImage fadedPicture(const QImage& picture, QSize area, bool fromRight) {
    QImage out(area, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaled to cover the area, with the excess cut off. A 400 by 200 picture in a 100 by 100 area
    // becomes 200 by 100; anchored right, it starts at -100 and loses its left half.
    const QSizeF scaled = QSizeF(picture.size()).scaled(area, Qt::KeepAspectRatioByExpanding);
    const qreal left = fromRight ? area.width() - scaled.width() : 0;
    p.drawImage(QRectF(QPointF(left, (area.height() - scaled.height()) / 2), scaled), picture);
    // DestinationIn multiplies what is already drawn by the mask's alpha, so the mask's white
    // colour does not show. The image needs an alpha channel for this.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // Runs from the anchored side: opaque up to half of the width, fully gone from nine tenths on.
    QLinearGradient mask(fromRight ? area.width() : 0, 0, fromRight ? 0 : area.width(), 0);
    mask.setColorAt(0.5, Qt::white);
    mask.setColorAt(0.9, Qt::transparent);
    p.fillRect(QRect(QPoint(), area), mask);
    return out;
}

// A text from the service runs in its own direction, whatever the page's.
Qt::LayoutDirection directionOf(const QString& text) {
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

int alignmentOf(const QString& text) {
    // AlignAbsolute stops Qt from swapping left and right when the layout direction is right to
    // left.
    return (text.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
}

void drawShadowedText(QPainter& painter, const QRectF& rect, const QString& text, int flags) {
    painter.setLayoutDirection(directionOf(text));
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(Qt::white);
    painter.drawText(rect, flags, text);
}

// At most `lines` lines of the text, the last cut with an ellipsis.
void drawLines(QPainter& painter, const QRectF& rect, const QString& text, int lines) {
    const Qt::LayoutDirection direction = directionOf(text);
    const QFontMetricsF metrics(painter.font());
    // QTextLayout breaks lines at the line separator, not at '\n'. One character replaces one, so
    // positions in the layout still fit `text`.
    QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), painter.font());
    QTextOption option(Qt::Alignment(alignmentOf(text)));
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    QList<QTextLine> shown;
    for (QTextLine line = layout.createLine(); line.isValid() && shown.size() < lines; line = layout.createLine()) {
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        shown.append(line);
    }
    layout.endLayout();
    if (shown.isEmpty()) return;
    const QTextLine last = shown.last();
    // Text remains beyond the last shown line: if that line starts at 20 and holds 15 of 50
    // characters, it ends at 35 and is cut.
    const bool cut = last.textStart() + last.textLength() < text.size();
    // The last line is left out here and drawn below from the text itself, as it may need the
    // ellipsis.
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) shown[i].draw(&painter, rect.topLeft());
    const QString lastText = text.mid(last.textStart());
    // Elides everything from the last line's start, not just that line, so the ellipsis appears
    // where the width runs out. simplified turns remaining line breaks into spaces, keeping it on
    // one line.
    const QString tail = cut ? metrics.elidedText(lastText.simplified(), Qt::ElideRight, rect.width())
                             : lastText;
    const QRectF lastRect(rect.left(), rect.top() + last.y(), rect.width(), last.height());
    painter.setLayoutDirection(direction);
    painter.drawText(lastRect, alignmentOf(text) | Qt::AlignVCenter, tail);
}

}  // namespace

void paintNoticeTile(QPainter& painter, const QRectF& card, const NoticeTileLook& look, Qt::LayoutDirection direction,
                     qreal cornerRadius) {
    // The list paints many rows with one painter; opacity, clip and font must not carry over to
    // the next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(card, cornerRadius, cornerRadius);
    if (!look.seen) {
        // Four faint shapes, each a pixel wider and all moved down by 2, add up to a soft shadow
        // that is darkest next to the card. The widest reaches 2 above the card and 6 below. They
        // must come before the clip, which would cut them off.
        for (int spread = 4; spread >= 1; --spread) {
            QPainterPath halo;
            halo.addRoundedRect(card.adjusted(-spread, -spread + 2, spread, spread + 2), cornerRadius + spread,
                                cornerRadius + spread);
            painter.fillPath(halo, QColor(0, 0, 0, 10));
        }
    }
    // Set after the shadow, so it dims the card and its contents alone.
    painter.setOpacity(look.seen ? kSeenOpacity : kUnseenOpacity);
    // The picture is a rectangle; the clip gives it the card's rounded corners.
    painter.setClipPath(shape);
    painter.fillPath(shape, widgets::brandGradient(card));

    const bool rtl = direction == Qt::RightToLeft;
    const qreal pictureWidth = std::min<qreal>(kPictureWidth, card.width());
    const QRectF pictureArea(rtl ? card.right() - pictureWidth : card.left(), card.top(), pictureWidth, card.height());
    if (!look.picture.isNull()) {
        painter.drawImage(pictureArea.topLeft(), fadedPicture(look.picture, pictureArea.size().toSize(), rtl));
    } else {
        const qreal side = std::min<qreal>(kBellSize, card.height() - 16);
        const QRectF bell(rtl ? pictureArea.right() - side - 16 : pictureArea.left() + 16,
                          pictureArea.center().y() - side / 2, side, side);
        widgets::paintMaterialIcon(painter, bell, QStringLiteral("notifications"), QColor(255, 255, 255, 150));
    }

    // Keeps the texts clear of the start side, but by no more than a third of a narrow card: at a
    // width of 90 they give up at most 30.
    const qreal clearance = std::min<qreal>(kTextClearance, card.width() / 3);
    const QRectF text = card.adjusted(rtl ? 10 : clearance, 8, rtl ? -clearance : -10, -6);
    const int align = alignmentOf(look.title) | Qt::AlignTop;
    QFont font = painter.font();
    font.setPixelSize(kTitleSize);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetricsF titleMetrics(font);
    const QString title = titleMetrics.elidedText(look.title.simplified(), Qt::ElideRight, text.width());
    drawShadowedText(painter, QRectF(text.left(), text.top(), text.width(), titleMetrics.height()), title, align);
    font.setPixelSize(kContentSize);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 200));
    // The content takes what the title's one line and a gap of 4 leave of the height.
    const QRectF body(text.left(), text.top() + titleMetrics.height() + 4, text.width(),
                      text.height() - titleMetrics.height() - 4);
    drawLines(painter, body, look.content, 2);
    painter.restore();
}

}  // namespace notice
