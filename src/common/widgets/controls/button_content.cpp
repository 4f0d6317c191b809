/*
 * Measures and paints a row of label and icon. The icon keeps its full size and the label gets
 * what is left, shrinking if allowed and then fading at its cut end. naturalWidth() gives the
 * width at which neither is needed.
 */
#include "button_content.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "common/widgets/material_icon.h"
#include "common/widgets/text_block.h"

namespace widgets {

namespace {

// The fade runs over this many font heights at the cut end of a label.
constexpr qreal kFadeHeights = 2;

qreal labelWidth(const QString& label, const QFont& font) { return QFontMetricsF(font).horizontalAdvance(label); }

// One line of text in `rect`, from its reading start; when it does not fit,
// its end runs out to nothing instead of stopping at a hard edge.
void drawFadingLine(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                    const QColor& color) {
    const bool rtl = text.isRightToLeft();
    // AlignAbsolute keeps Qt from mirroring left and right by layout direction, since the side
    // here follows the text itself.
    const int flags = Qt::AlignAbsolute | Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The text is faded on a layer of its own, because the mask would also wipe out the button
    // face already painted. The extra pixel covers rounding.
    QImage layer((rect.size() * dpr).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    {
        // This painter has to end before the layer is drawn, hence the inner block.
        QPainter p(&layer);
        p.setRenderHints(painter.renderHints() | QPainter::TextAntialiasing);
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRectF(QPointF(), rect.size()), flags | Qt::TextSingleLine, text);
        // At most half the width: a font 15 high fades over 30, but over 20 in a slot 40 wide.
        const qreal fade = std::min(rect.width() / 2, kFadeHeights * QFontMetricsF(font).height());
        const qreal outer = rtl ? 0 : rect.width();
        const qreal inner = rtl ? fade : rect.width() - fade;
        QLinearGradient mask(QPointF(inner, 0), QPointF(outer, 0));
        mask.setColorAt(0, Qt::black);
        mask.setColorAt(1, Qt::transparent);
        // Keeps the text in proportion to the mask's alpha, so the mask's colour has no effect.
        // Text outside the filled strip stays as it is.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(QRectF(std::min(inner, outer), 0, fade, rect.height()), mask);
    }
    painter.drawImage(rect.topLeft(), layer);
}

}  // namespace

int ButtonContent::naturalWidth() const {
    qreal width = hasLabel() ? labelWidth(label, font) : 0;
    if (hasIcon()) width += (hasLabel() ? gap : 0) + iconSize;
    // Rounded up, or a box of exactly this width would be a fraction too narrow and fade the
    // label.
    return static_cast<int>(std::ceil(width));
}

void ButtonContent::paint(QPainter& painter, const QRectF& area) const {
    const qreal iconPart = hasIcon() ? iconSize + (hasLabel() ? gap : 0) : 0;
    const qreal labelSpace = std::max<qreal>(0, area.width() - iconPart);
    QFont labelFont = font;
    if (hasLabel() && smallestPixelSize > 0 && labelWidth(label, labelFont) > labelSpace) {
        TextBlock::Style style{.font = labelFont, .maxLines = 1};
        labelFont.setPixelSize(
            fittingPixelSize(label, style, labelSpace, labelFont.pixelSize(), smallestPixelSize));
    }
    // Measured again, as the font may have shrunk above.
    const qreal fullLabel = hasLabel() ? labelWidth(label, labelFont) : 0;
    const qreal shownLabel = std::min(fullLabel, labelSpace);
    const qreal row = shownLabel + iconPart;

    // Walk the row from its start edge in the reading direction.
    const bool rtl = direction == Qt::RightToLeft;
    // Right to left in an area 100 wide, with a label of 40, a gap of 5 and an icon of 17, the row
    // is 62 and starts at 81. The label takes 41 to 81, the gap 36 to 41 and the icon 19 to 36.
    qreal edge = area.center().x() + (rtl ? row / 2 : -row / 2);
    auto take = [&](qreal width) {
        const qreal left = rtl ? edge - width : edge;
        edge += rtl ? -width : width;
        return QRectF(left, area.top(), width, area.height());
    };
    auto paintIcon = [&] {
        const QRectF slot = take(iconSize);
        paintMaterialIcon(painter, QRectF(slot.left(), slot.center().y() - iconSize / 2.0, iconSize, iconSize), icon,
                          iconColor);
    };
    auto paintLabel = [&] {
        const QRectF slot = take(shownLabel);
        // With no room left for the label there is nothing to draw, and no layer is made.
        if (shownLabel <= 0) return;
        if (shownLabel < fullLabel) {
            drawFadingLine(painter, slot, label, labelFont, textColor);
            return;
        }
        painter.save();
        painter.setFont(labelFont);
        painter.setPen(textColor);
        painter.drawText(slot, Qt::AlignCenter | Qt::TextSingleLine, label);
        painter.restore();
    };

    if (hasIcon() && iconLeads) {
        paintIcon();
        if (hasLabel()) take(gap);
    }
    if (hasLabel()) paintLabel();
    if (hasIcon() && !iconLeads) {
        if (hasLabel()) take(gap);
        paintIcon();
    }
}

}  // namespace widgets
