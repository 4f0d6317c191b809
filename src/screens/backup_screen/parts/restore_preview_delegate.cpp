/*
 * Draws one backup record as a card that fills its row, apart from a small gap. The colours, the
 * three texts and the check box state come from RestorePreviewModel through its roles, so the
 * delegate holds no state of its own. paint works from the outside in: card, then check box, then
 * the texts in the width that is left. sizeHint fixes the height that this layout divides.
 */
#include "restore_preview_delegate.h"

#include <QPainter>
#include <QPainterPath>

#include "common/widgets/brand.h"
#include "common/widgets/text_block.h"
#include "restore_preview_model.h"

namespace backup {

namespace {

constexpr int kGap = 4;
constexpr int kPadding = 12;
constexpr int kCheck = 22;

struct CardColors {
    QColor fill;
    QColor border;
};

const CardColors kStoredCard{QColor(0xFF, 0xF8, 0xE1), QColor(0xFB, 0x8C, 0x00)};
const CardColors kNewCard{QColor(0xE0, 0xF2, 0xF1), QColor(0x43, 0xA0, 0x47)};

// Draws inside the box only: the outline is inset by 1, half of its pen's width of 2. The tick's
// points are fractions of the box, so it scales with kCheck.
void paintCheck(QPainter& painter, const QRect& box, bool checked) {
    painter.setPen(QPen(widgets::kBrandColor, 2));
    painter.setBrush(checked ? QBrush(widgets::kBrandColor) : QBrush(Qt::white));
    painter.drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 5, 5);
    if (!checked) return;
    QPainterPath tick;
    tick.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
    tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
    tick.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.32);
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

}  // namespace

// The view's painter is shared between rows, so its state is saved here and restored at the end.
void RestorePreviewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(kGap, kGap, -kGap, -kGap);
    const CardColors& colors = index.data(RestorePreviewModel::StoredRole).toBool() ? kStoredCard : kNewCard;
    painter->setPen(QPen(colors.border, 1.2));
    painter->setBrush(colors.fill);
    painter->drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);

    const bool rightToLeft = option.direction == Qt::RightToLeft;
    QRect text = card.adjusted(kPadding, 8, -kPadding, -8);
    if (index.data(RestorePreviewModel::CheckableRole).toBool()) {
        // The box sits at the end side: left on a right-to-left page, right otherwise.
        // QRect::right() is the last pixel inside, hence the + 1: with text.right() at 587 the box
        // starts at 566 and covers 566 to 587.
        const int x = rightToLeft ? text.left() : text.right() - kCheck + 1;
        paintCheck(*painter, QRect(x, card.center().y() - kCheck / 2, kCheck, kCheck),
                   index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
        // Takes the box and one padding, 34 pixels, off the same side, so that no text runs under
        // the box.
        rightToLeft ? text.setLeft(text.left() + kCheck + kPadding) : text.setRight(text.right() - kCheck - kPadding);
    }

    // Each text at the page's start side, read in its own direction: a
    // Persian name keeps to the right on a Persian page and reads right to
    // left on an English one, cut at its own end.
    const QStringList texts = index.data(RestorePreviewModel::TextsRole).toStringList();
    QFont bold = option.font;
    bold.setBold(true);
    // With a row of 88 the card is 80 high and the text area 64, so each line gets 21 pixels and
    // the lines start at 0, 21 and 42.
    const int line = text.height() / 3;
    widgets::drawTextLine(*painter, QRectF(text.left(), text.top(), text.width(), line), texts.value(0), bold,
                          option.palette.color(QPalette::WindowText), option.direction);
    QFont small = option.font;
    // A font set in pixels reports a point size of -1, so it is scaled by its pixel size instead.
    if (small.pointSizeF() > 0) small.setPointSizeF(small.pointSizeF() * 0.9);
    else small.setPixelSize(small.pixelSize() * 9 / 10);
    for (int i = 1; i < 3; ++i)
        widgets::drawTextLine(*painter, QRectF(text.left(), text.top() + i * line, text.width(), line), texts.value(i),
                              small, QColor(0x54, 0x6E, 0x7A), option.direction);
    painter->restore();
}

QSize RestorePreviewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), kRowHeight};
}

}  // namespace backup
