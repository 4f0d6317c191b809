/*
 * Draws one menu row and places its two optional controls by hand, without a QLayout. place()
 * gives the controls their geometry, and labelArea() then reads their widths to find what is left
 * for the label, so placing has to come before painting. Both follow the layout direction, and a
 * completed left click is turned into the `pressed` signal.
 */
#include "drop_entry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "common/widgets/brand.h"
#include "common/widgets/text_block.h"
#include "discard.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

constexpr int kEntrySide = 12;        // room at the sides of an entry
constexpr int kHighlightInset = 4;
constexpr qreal kHighlightRadius = 7;
constexpr int kGap = 8;          // between the label and a control
constexpr int kMostLines = 4;

}  // namespace

DropEntry::DropEntry(QString label, int fontSize, bool highlighted, QWidget* parent)
    : QWidget(parent), label_(std::move(label)), fontSize_(fontSize), highlighted_(highlighted) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kHeight);
    setToolTip(widgets::plainToolTip(label_));
}

// The held control is discarded before the new one is stored, so the widget passed in must be a
// different one. Null just removes the control.
void DropEntry::setLeading(QWidget* widget) {
    discard(leading_);
    leading_ = widget;
    if (widget) widget->setParent(this);
    place();
}

void DropEntry::setTrailing(QWidget* widget) {
    discard(trailing_);
    trailing_ = widget;
    if (widget) widget->setParent(this);
    place();
}

// White at full strength on the dark blue: at 70 % it read as grey.
QColor DropEntry::labelColor() const { return highlighted_ ? QColor(Qt::white) : QColor(0, 0, 0, 222); }

QSize DropEntry::sizeHint() const { return {200, kHeight}; }

void DropEntry::place() {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // `start` means the leading side. It falls on the right only when it equals `rtl`: the leading
    // control in a right-to-left row, the trailing one in a left-to-right row.
    const auto at = [&](QWidget* widget, bool start) {
        if (!widget) return;
        // The size hint depends on the font and style, which are settled only once the widget is
        // polished.
        widget->ensurePolished();
        // Neither control gets more than half the row: in one 200 wide, at most 100 by 48.
        const QSize size = widget->sizeHint().boundedTo(QSize(width() / 2, kHeight));
        const bool right = start == rtl;
        const int x = right ? width() - kEntrySide - size.width() : kEntrySide;
        widget->setGeometry(x, (kHeight - size.height()) / 2, size.width(), size.height());
        // setParent() hides a widget, so a newly taken control has to be shown again.
        widget->show();
    };
    at(leading_, true);
    at(trailing_, false);
    update();
}

void DropEntry::resizeEvent(QResizeEvent*) { place(); }

// A control that changed its size (its font settled, a check came or went)
// asks for room again.
bool DropEntry::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) place();
    return QWidget::event(event);
}

// In a left-to-right row 200 wide with a trailing control of 40, the area runs from 12 to 188 and
// is then cut by 40 + 8, ending at 140; the control itself starts at 148.
QRectF DropEntry::labelArea() const {
    QRectF area = QRectF(rect()).adjusted(kEntrySide, 0, -kEntrySide, 0);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto cut = [&](QWidget* widget, bool start) {
        if (!widget) return;
        const qreal room = widget->width() + kGap;
        if (start == rtl)
            area.setRight(area.right() - room);
        else
            area.setLeft(area.left() + room);
    };
    cut(leading_, true);
    cut(trailing_, false);
    return area;
}

void DropEntry::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF back = QRectF(rect()).adjusted(kHighlightInset, 2, -kHighlightInset, -2);
    painter.setPen(Qt::NoPen);
    if (highlighted_) {
        painter.setBrush(kBrandColor);
        painter.drawRoundedRect(back, kHighlightRadius, kHighlightRadius);
    } else if (underMouse()) {
        painter.setBrush(QColor(0, 0, 0, 14));
        painter.drawRoundedRect(back, kHighlightRadius, kHighlightRadius);
    }
    // A row may have no text of its own, as the reverse-order entry, whose words belong to its
    // check.
    if (label_.isEmpty()) return;

    QFont font = this->font();
    font.setPixelSize(fontSize_);
    const QRectF area = labelArea();
    // The row's height is fixed, so the font decides the lines: 48 - 8 leaves 40, which holds two
    // lines at a spacing of 17. A font too tall for even one still gets one.
    const int fitting = std::max(1, int(area.height() - 8) / QFontMetrics(font).lineSpacing());
    TextBlock::Style style{.font = font,
                           .maxLines = std::min(kMostLines, fitting),
                           .direction = layoutDirection(),
                           .alignment = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading),
                           .overflow = TextOverflow::ellipsis};
    const TextBlock block(label_, style, area.width());
    block.draw(painter, QPointF(area.left(), area.center().y() - block.height() / 2), labelColor());
}

// QWidget ignores a press by default, which would pass it to the parent, and the release would not
// come here.
void DropEntry::mousePressEvent(QMouseEvent* event) { event->accept(); }

// The release comes to the pressed row even when the pointer has left it, so dragging off before
// letting go cancels the choice.
void DropEntry::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit pressed();
}

}  // namespace widgets
