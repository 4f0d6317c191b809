#include "picker_chip.h"

#include <QPainter>
#include <QPainterPath>

#include "app/l10n/shown_digits.h"
#include "bill_colors.h"
#include "common/number_format.h"
#include "common/widgets/text_block.h"

namespace bill {

namespace {

const QColor kIndigo{0x3F, 0x51, 0xB5};
constexpr int kGap = 4;  // between neighbouring chips
constexpr int kTopGap = kGap + 3;  // the badge stands out above the chip
constexpr int kTextPadding = 2;
constexpr int kLabelSize = 13;
constexpr int kBadge = 20;

QFont labelFont(QFont base) {
    base.setPixelSize(kLabelSize);
    return base;
}

}  // namespace

PickerChip PickerChip::ware(QString label, double quantity, bool chosen, bool selected) {
    return {.label = std::move(label),
            .quantity = quantity,
            .chosen = chosen,
            .selected = selected,
            .chosenColor = kIndigo,
            .otherColor = colors::kIndigoAccent};
}

int PickerChip::height(const QFont& base) {
    return kTopGap + kTextPadding + 2 * QFontMetrics(labelFont(base)).lineSpacing() + kTextPadding + kGap;
}

QString PickerChip::badgeText(double quantity) {
    return app::shownDigits(common::DoubleFormatting::persianWithoutTrailingZeros(quantity));
}

void PickerChip::paint(QPainter& painter, const QRect& cell) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF chip = QRectF(cell).adjusted(kGap, kTopGap, -kGap, -kGap);
    if (chosen) {  // a soft shadow under a chosen chip
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 50));
        painter.drawRoundedRect(chip.translated(0, 2), 10, 10);
    }
    painter.setBrush(chosen ? chosenColor : otherColor);
    painter.setPen(selected ? QPen(colors::kTeal, 2.5) : Qt::NoPen);
    painter.drawRoundedRect(chip, 10, 10);

    const QFont font = labelFont(painter.font());
    QFont small = font;
    small.setPixelSize(11);
    const QString count = quantity != 0 ? badgeText(quantity) : QString();
    const int badgeWidth = quantity != 0 ? std::max(kBadge, QFontMetrics(small).horizontalAdvance(count) + 10) : 0;
    // Clear of the badge, which overlaps the chip's start corner by all
    // but 4 of its width.
    const bool rightToLeft = painter.layoutDirection() == Qt::RightToLeft;
    const qreal clear = quantity != 0 ? badgeWidth - 4 : 0;
    const QRectF textBox = chip.adjusted(rightToLeft ? 8 : 8 + clear, kTextPadding, rightToLeft ? -8 - clear : -8,
                                         -kTextPadding);
    // Two lines at most, the name in its own direction whatever the
    // interface's; a longer one ends in an ellipsis at its own end.
    const widgets::TextBlock name(
        label, {.font = font, .maxLines = 2, .direction = painter.layoutDirection(), .alignment = Qt::AlignHCenter},
        textBox.width());
    name.draw(painter, QPointF(textBox.left(), textBox.top() + std::max<qreal>(0, (textBox.height() - name.height()) / 2)),
              Qt::white);

    if (quantity != 0) {
        // At the chip's start corner, overlapping its edge.
        const qreal x = rightToLeft ? chip.right() - badgeWidth + 4 : chip.left() - 4;
        const QRectF badge(x, cell.top(), badgeWidth, kBadge);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(badge, kBadge / 2.0, kBadge / 2.0);
        painter.setFont(small);
        painter.drawText(badge, Qt::AlignCenter, count);
    }
    painter.restore();
}

}  // namespace bill
