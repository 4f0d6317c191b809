/*
 * Measures and paints one row by building a fresh ListRowPainter for each call from the current
 * row, options, font and direction, so no stored height can go out of date and a change needs only
 * a new layout pass or a repaint.
 */
#include "list_row_widget.h"

#include <QEvent>
#include <QPainter>

#include "list_row_painter.h"

namespace widgets {
namespace {

constexpr int kHintWidth = 360;  // a row of a list column on a phone

}  // namespace

ListRowWidget::ListRowWidget(ListRow row, ListRowOptions options, QWidget* parent)
    : QWidget(parent), row_(std::move(row)), options_(options) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ListRowWidget::setRow(ListRow row) {
    row_ = std::move(row);
    // Other texts may wrap to another height, so the layout has to ask again.
    updateGeometry();
    update();
}

QSize ListRowWidget::sizeHint() const { return {kHintWidth, heightForWidth(kHintWidth)}; }

// No width of its own, so a narrow column can squeeze the row.
QSize ListRowWidget::minimumSizeHint() const { return {0, heightForWidth(kHintWidth)}; }

int ListRowWidget::heightForWidth(int width) const {
    return ListRowPainter(row_, options_, font(), layoutDirection()).heightForWidth(width);
}

void ListRowWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ListRowPainter(row_, options_, font(), layoutDirection()).paint(painter, rect());
}

void ListRowWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) updateGeometry();
    QWidget::changeEvent(event);
}

}  // namespace widgets
