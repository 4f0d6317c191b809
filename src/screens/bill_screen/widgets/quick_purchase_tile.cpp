/*
 * Paints one row as a rounded card with a name, an optional quantity badge and a minus and plus
 * pair. paint works inwards from the end side: the counter's area follows from the cell, the badge
 * is placed against the counter, and the name gets the width left over. The sides come from the
 * painter's layout direction, while drawName lays the text out in the name's own direction.
 */
#include "quick_purchase_tile.h"

#include <QPainter>
#include <QTextLayout>

#include "add_or_subtract.h"
#include "common/widgets/brand.h"
#include "screens/bill_screen/shared/widgets/picker_chip.h"

namespace bill {

namespace {

// The badge's height and its least width, so a short quantity is drawn as a circle.
constexpr int kBadge = 22;

// At most three lines of the name, in the name's own direction, placed on
// the row's start side; the last ends in an ellipsis when more is left.
void drawName(QPainter& painter, const QRectF& box, const QString& name, bool rightToLeft) {
    const QFontMetricsF metrics(painter.font());
    // A cell of kHeight 66 leaves a name box 50 high, so a line spacing of 17 gives int(2.94) = 2
    // lines; a box lower than one line still gets 1.
    const int maxLines = std::max(1, std::min(3, int(box.height() / metrics.lineSpacing())));
    QTextLayout layout(name, painter.font());
    QTextOption option(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    const Qt::LayoutDirection own = name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    option.setTextDirection(own);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<std::pair<int, int>> lines;  // start, length
    for (int i = 0; i < maxLines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(box.width());
        lines.emplace_back(line.textStart(), line.textLength());
    }
    layout.endLayout();
    const qreal top = box.center().y() - lines.size() * metrics.lineSpacing() / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The last line takes the whole rest of the name (length -1), so elidedText has something
        // too long to cut; with the layout's own length the text would stop without an ellipsis.
        QString text = name.mid(lines[i].first, i + 1 == lines.size() ? -1 : lines[i].second).trimmed();
        text = metrics.elidedText(text, Qt::ElideRight, box.width());
        const QRectF row(box.left(), top + i * metrics.lineSpacing(), box.width(), metrics.lineSpacing());
        QTextOption placed((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        placed.setTextDirection(own);
        painter.drawText(row, text, placed);
    }
}

}  // namespace

void QuickPurchaseTile::paint(QPainter& painter, const QRect& cell) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rightToLeft = painter.layoutDirection() == Qt::RightToLeft;
    const QRectF card = QRectF(cell).adjusted(6, 4, -6, -4);
    if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 40));
        painter.drawRoundedRect(card.translated(0, 2), 12, 12);
        painter.setBrush(Qt::white);
        painter.setPen(QPen(widgets::kBrandColor, 2));
    } else {
        painter.setBrush(QColor(255, 255, 255, 150));
        painter.setPen(QPen(QColor(0, 0, 0, 25), 1));
    }
    painter.drawRoundedRect(card, 12, 12);

    const QRect counter = AddOrSubtract::area(cell, painter.layoutDirection());
    AddOrSubtract::paint(painter, counter);

    // The badge sits beside the name, towards the counter.
    int badgeWidth = 0;
    // Copied before the badge sets its smaller font, so the name's font starts from the painter's
    // original one.
    QFont font = painter.font();
    if (quantity != 0) {
        QFont small = font;
        small.setPixelSize(12);
        const QString text = PickerChip::badgeText(quantity);
        // A text 8 wide gives 20 and is raised to 22; a text 20 wide gives 32, a pill.
        badgeWidth = std::max(kBadge, QFontMetrics(small).horizontalAdvance(text) + 12);
        const int x = rightToLeft ? counter.right() + 8 : counter.left() - 8 - badgeWidth;
        const QRectF badge(x, card.center().y() - kBadge / 2.0, badgeWidth, kBadge);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(badge, kBadge / 2.0, kBadge / 2.0);
        painter.setPen(Qt::white);
        painter.setFont(small);
        painter.drawText(badge, Qt::AlignCenter, text);
    }
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(0x26, 0x32, 0x38));
    // The width kept free at the card's end side: the counter and 10, then 38 more for a badge 22
    // wide, or 8 more without a badge.
    const int used = AddOrSubtract::kWidth + 10 + (badgeWidth ? badgeWidth + 16 : 8);
    const QRectF nameBox = rightToLeft ? card.adjusted(used, 4, -14, -4) : card.adjusted(14, 4, -used, -4);
    drawName(painter, nameBox, name, rightToLeft);
    painter.restore();
}

}  // namespace bill
