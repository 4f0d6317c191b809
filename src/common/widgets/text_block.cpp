/*
 * Lays a text out once, in the constructor, and keeps the lines, their measures and, for a cut
 * text, the elided last line. draw() then paints from these without wrapping again: straight onto
 * the painter, or through a separate image when a cut text must fade. Two directions are at work:
 * the text's own decides how it reads and where it is cut, the style's decides at which side it
 * stands. The two free functions build short-lived blocks to paint a single line and to search for
 * a font size.
 */
#include "text_block.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

constexpr qreal kFadeLines = 3;  // the fade covers this many line heights at the end of the last line

// The direction the text reads in: that of its first letter with a direction
// of its own, else the page's. A Persian title on an English page still reads
// right to left, its ellipsis at its own end.
Qt::LayoutDirection readingDirection(const QString& text, Qt::LayoutDirection page) {
    // Digits and punctuation are passed over, so "12 kg" is settled by its k, while "12" alone
    // follows the page.
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL: return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL: return Qt::RightToLeft;
        default: break;
        }
    }
    return page;
}

}  // namespace

TextBlock::TextBlock(const QString& text, const Style& style, qreal width)
    : style_(style), width_(std::max<qreal>(width, 1)), reading_(readingDirection(text, style.direction)) {
    QString laidOut = text;
    // QTextLayout breaks lines at this separator, not at a newline. One character replaces one, so
    // positions still match the text.
    laidOut.replace(u'\n', QChar::LineSeparator);
    layout_ = std::make_unique<QTextLayout>(laidOut, style_.font);
    QTextOption option(visualAlignment());
    option.setTextDirection(reading_);
    option.setWrapMode(style_.breakLongWords ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                             : QTextOption::WordWrap);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);

    layout_->beginLayout();
    qreal y = 0;
    // With maxLines at 0 or below, only the end of the text stops the loop.
    while (style_.maxLines <= 0 || shownLines_ < style_.maxLines) {
        QTextLine line = layout_->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width_);
        line.setPosition(QPointF(0, y));
        y += line.height();
        naturalWidth_ = std::max(naturalWidth_, line.naturalTextWidth());
        ++shownLines_;
    }
    layout_->endLayout();
    height_ = shownLines_ > 0 ? y : QFontMetricsF(style_.font).height();
    if (shownLines_ > 0) {
        const QTextLine last = layout_->lineAt(shownLines_ - 1);
        // A last line starting at 15 with 12 characters ends at 27; in a text of 40 that means
        // cut.
        cut_ = last.textStart() + last.textLength() < laidOut.size();
    }

    if (cut_ && style_.overflow == TextOverflow::ellipsis) {
        const QTextLine last = layout_->lineAt(shownLines_ - 1);
        // Takes everything from the last line's start, not just what fitted on it, so the line is
        // filled up to the ellipsis. Separators become spaces to keep it a single line.
        QString rest = laidOut.mid(last.textStart());
        rest.replace(QChar::LineSeparator, u' ');
        ellipsisLine_ = QFontMetricsF(style_.font).elidedText(rest, Qt::ElideRight, width_);
    }
}

// A text layout takes "leading" as plain left whatever the text's direction,
// so a right-to-left title would sit at the left of a wide cell.
Qt::Alignment TextBlock::visualAlignment() const { return QStyle::visualAlignment(style_.direction, style_.alignment); }

TextBlock::~TextBlock() = default;
// A moved-from block has lost its layout_ and may only be assigned to or destroyed, not drawn.
TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;

void TextBlock::drawLines(QPainter& painter, const QPointF& topLeft) const {
    // The elided text stands in for the last laid-out line, so that one is left out here.
    const int whole = ellipsisLine_.isEmpty() ? shownLines_ : shownLines_ - 1;
    for (int i = 0; i < whole; ++i) layout_->lineAt(i).draw(&painter, topLeft);
    if (ellipsisLine_.isEmpty()) return;
    const QTextLine last = layout_->lineAt(shownLines_ - 1);
    QTextOption option(visualAlignment());
    option.setTextDirection(reading_);
    option.setWrapMode(QTextOption::NoWrap);
    painter.setFont(style_.font);
    painter.drawText(QRectF(topLeft + last.position(), QSizeF(width_, last.height())), ellipsisLine_, option);
}

void TextBlock::draw(QPainter& painter, const QPointF& topLeft, const QColor& color) const {
    if (shownLines_ == 0) return;
    painter.save();
    painter.setPen(color);
    if (!cut_ || style_.overflow != TextOverflow::fade) {
        drawLines(painter, topLeft);
        painter.restore();
        return;
    }
    // Fade: draw into a layer, then let the end of the last line run out to nothing.
    const qreal dpr = painter.device()->devicePixelRatioF();
    // Sized in device pixels to stay sharp on dense screens, with two spare for rounding: 100 by
    // 20 at a ratio of 2 gives 202 by 42.
    QImage layer((QSizeF(width_, height_) * dpr).toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHints(painter.renderHints());
        p.setPen(color);
        drawLines(p, QPointF(0, 0));
        const QTextLine last = layout_->lineAt(shownLines_ - 1);
        const qreal fade = std::min(width_, kFadeLines * last.height());
        const bool endIsLeft = reading_ == Qt::RightToLeft;
        const qreal outer = endIsLeft ? 0 : width_;
        const qreal inner = endIsLeft ? fade : width_ - fade;
        QLinearGradient mask(QPointF(inner, 0), QPointF(outer, 0));
        mask.setColorAt(0, Qt::black);
        mask.setColorAt(1, Qt::transparent);
        // Keeps the drawn text in proportion to the mask's opacity; its black does not show. Done
        // straight on the target, this would also wipe out what lies under the text.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(QRectF(std::min(inner, outer), last.y(), fade, last.height()), mask);
    }
    painter.drawImage(topLeft, layer);
    painter.restore();
}

qreal drawTextLine(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
                   Qt::LayoutDirection page, Qt::Alignment alignment) {
    const TextBlock line(text, {.font = font, .maxLines = 1, .direction = page, .alignment = alignment}, box.width());
    // A line taller than the box sticks out equally above and below.
    line.draw(painter, QPointF(box.left(), box.top() + (box.height() - line.height()) / 2), color);
    return std::min(line.naturalWidth(), box.width());
}

int fittingPixelSize(const QString& text, TextBlock::Style style, qreal width, int largest, int smallest, int step) {
    // An overlong word must overflow here, so that fits() sees it in the natural width; broken, it
    // would pass as fitting.
    style.breakLongWords = false;
    // From 20 to 12 in steps of 3 this tries 20, 17 and 14, then returns 12 untested. A step below
    // 1 counts as 1, so the loop ends.
    for (int size = largest; size > smallest; size -= std::max(step, 1)) {
        style.font.setPixelSize(size);
        if (TextBlock(text, style, width).fits()) return size;
    }
    return smallest;
}

}  // namespace widgets
