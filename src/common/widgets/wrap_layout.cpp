/*
 * Arranges child items in rows that wrap at the available width. One routine, arrange, does the
 * row breaking both for measuring and for placing, so the height reported by heightForWidth
 * matches what setGeometry produces for the same width. Items that report themselves empty take
 * neither room nor a gap. Sizes come from each item's size hint, while the row alignment and the
 * parent's direction decide the horizontal position.
 */
#include "wrap_layout.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace widgets {

WrapLayout::WrapLayout(int spacing, QWidget* parent) : QLayout(parent), gap_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items, so each is taken out and deleted until takeAt(0) gives null.
WrapLayout::~WrapLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void WrapLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* WrapLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int WrapLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

// The preferred size is that of a single unwrapped row, its gaps included.
QSize WrapLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        width += (width > 0 ? gap_ : 0) + hint.width();
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width, height).grownBy(m);
}

QSize WrapLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    return size.grownBy(contentsMargins());
}

void WrapLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrapLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const Qt::LayoutDirection direction = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    QList<QLayoutItem*> line;
    int lineWidth = 0;
    int lineHeight = 0;
    int y = area.top();
    // Rows are laid out left to right (against the right edge for the end
    // side), then mirrored for a right-to-left layout.
    const auto flush = [&] {
        if (line.isEmpty()) return;
        int x = area.left();
        // QRect::right() is left + width - 1, hence the + 1: an area from 0 of width 200 and a
        // line of 168 give x = 32.
        if (rowAlignment_ & Qt::AlignTrailing) x = area.right() + 1 - lineWidth;
        if (rowAlignment_ & Qt::AlignHCenter) x = area.left() + (area.width() - lineWidth) / 2;
        for (QLayoutItem* item : line) {
            const QSize hint = item->sizeHint();
            const QRect logical(x, y + (lineHeight - hint.height()) / 2, hint.width(), hint.height());
            if (apply) item->setGeometry(QStyle::visualRect(direction, area, logical));
            x += hint.width() + gap_;
        }
        y += lineHeight + gap_;
        line.clear();
        lineWidth = lineHeight = 0;
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        // With a gap of 8 and a width of 200, items of 100 and 60 take 168; an 80 would make 256,
        // so it starts a new row. An item wider than the area still gets a row, because an empty
        // line never wraps.
        if (!line.isEmpty() && lineWidth + gap_ + hint.width() > area.width()) flush();
        lineWidth += (line.isEmpty() ? 0 : gap_) + hint.width();
        lineHeight = std::max(lineHeight, hint.height());
        line.append(item);
    }
    flush();
    // Each flush adds a gap below its row, so the last one is taken off: rows of 30 and 20 with a
    // gap of 8 leave y at 66 and use 58.
    const int used = y > area.top() ? y - gap_ - area.top() : 0;
    return used + contentsMargins().top() + contentsMargins().bottom();
}

}  // namespace widgets
