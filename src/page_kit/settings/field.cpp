/*
 * Lays out a label and an optional control, paints the box behind them and runs the refresh
 * function that a derived row has set. The static refresh finds rows at any depth below a widget.
 */
#include "field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "common/widgets/plain_label.h"

namespace settings_kit {

namespace {

constexpr qreal kFieldRadius = 10;
const QColor kBorder(0xBD, 0xBD, 0xBD);

}  // namespace

Field::Field(const QString& label, QWidget* child, QWidget* parent)
    : QWidget(parent), label_(new widgets::PlainLabel(label, this)), child_(child) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 8, 6);
    row->setSpacing(12);
    label_->setWordWrap(true);
    row->addWidget(label_, 1);
    if (child_) row->addWidget(child_, 0, Qt::AlignVCenter);
    setMinimumHeight(50);
}

void Field::refresh() const {
    // A row without a bound control has set no function, and calling an empty std::function
    // throws.
    if (refresh_) refresh_();
}

void Field::refreshAll(const QWidget* root) {
    for (const Field* field : root->findChildren<Field*>()) field->refresh();
}

void Field::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBorder, 1));
    painter.setBrush(Qt::white);
    // A pen one pixel wide is centred on its path, so the half-pixel inset keeps the border inside
    // the widget: a row 200 wide is outlined from 0.5 to 199.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kFieldRadius, kFieldRadius);
}

}  // namespace settings_kit
