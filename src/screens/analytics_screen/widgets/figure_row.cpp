/*
 * Arranges a swatch, a wrapping label, an amount and its currency in one row and paints a line
 * along the bottom edge. The setters write straight into the child widgets, and the getters read
 * text and colours back from them, so no second copy can fall out of step. setLabel() and
 * setValue() also announce a new geometry when a text changes, because the label's wrapped height
 * depends on the width the amount leaves it.
 */
#include "figure_row.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "app/l10n/shown_digits.h"
#include "common/widgets/plain_label.h"

namespace analytics {

namespace {

const QColor kNearBlack(0x21, 0x21, 0x21);
constexpr int kSwatchSide = 12;

QLabel* text(int size, const QColor& color, QWidget* parent) {
    auto* label = new widgets::PlainLabel(parent);
    QFont font = label->font();
    font.setPixelSize(size);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace

FigureRow::FigureRow(QWidget* parent)
    : QWidget(parent),
      swatch_(new QWidget(this)),
      label_(text(12, Qt::gray, this)),
      value_(text(13, kNearBlack, this)),
      currency_(text(9, QColor(0xBD, 0xBD, 0xBD), this)) {
    swatch_->setFixedSize(kSwatchSide, kSwatchSide);
    // A plain child widget paints its palette's Window colour only with this on; setSwatch()
    // relies on it and changes nothing but the palette.
    swatch_->setAutoFillBackground(true);
    swatch_->hide();
    label_->setWordWrap(true);
    alignLabel();
    value_->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    auto* row = new QHBoxLayout(this);
    // The extra pixel at the bottom is the room of the line drawn in paintEvent().
    row->setContentsMargins(0, 6, 0, 7);
    row->setSpacing(3);
    row->addWidget(swatch_);
    row->addWidget(label_, 1);
    row->addWidget(value_);
    row->addWidget(currency_);
}

void FigureRow::setLabel(const QString& label) {
    if (label_->text() == label) return;
    label_->setText(label);
    // The card measures its rows in the same turn: their wrapped heights
    // must be fresh then, not at the next layout pass.
    updateGeometry();
}

void FigureRow::setSwatch(const QColor& color) {
    QPalette palette = swatch_->palette();
    palette.setColor(QPalette::Window, color);
    swatch_->setPalette(palette);
    swatch_->show();
}

void FigureRow::setValue(const QString& value, const QString& currency, std::optional<QColor> color) {
    const QString shown = app::shownDigits(value);
    // Compared before the labels are written; afterwards the texts would always be equal.
    const bool changed = shown != value_->text() || currency != currency_->text();
    value_->setText(shown);
    currency_->setText(currency);
    QPalette palette = value_->palette();
    // Set on each call, so a row used again without a colour does not keep the earlier one.
    palette.setColor(QPalette::WindowText, color.value_or(kNearBlack));
    value_->setPalette(palette);
    // Another amount leaves the label other room; see setLabel.
    if (changed) updateGeometry();
}

QString FigureRow::value() const { return value_->text(); }

QColor FigureRow::swatchColor() const { return swatch_->palette().color(QPalette::Window); }

QColor FigureRow::valueColor() const { return value_->palette().color(QPalette::WindowText); }

void FigureRow::alignLabel() {
    // A Persian label would otherwise keep to the right in an English window:
    // its start is the row's, whatever the text's own direction.
    label_->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                         (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
}

void FigureRow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) alignLabel();
}

void FigureRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(QColor(0xEE, 0xEE, 0xEE), 1));
    // The half pixel centres the pen on the last pixel row: at a height of 30 the line runs at y =
    // 29.5.
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
}

}  // namespace analytics
