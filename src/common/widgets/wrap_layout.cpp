#include "wrap_layout.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace widgets {

namespace {

// The item's preferred size, narrowed to a row `width` wide when it is wider,
// but never below its minimum width.
QSize fitted(const QLayoutItem* item, int width) {
    QSize size = item->sizeHint();
    if (size.width() > width) size.setWidth(std::max(width, item->minimumSize().width()));
    return size;
}

}  // namespace

WrapLayout::WrapLayout(int spacing, QWidget* parent) : QLayout(parent), gap_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void WrapLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* WrapLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int WrapLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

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
    struct Placed {
        QLayoutItem* item;
        QSize size;
        int narrowest;
    };
    QList<Placed> line;
    int lineWidth = 0;    // at the preferred widths
    int lineNeed = 0;     // at the widths the row may narrow to
    int lineHeight = 0;
    int y = area.top();
    // Rows are laid out left to right (against the right edge for the end
    // side), then mirrored for a right-to-left layout.
    const auto flush = [&] {
        if (line.isEmpty()) return;
        // Too wide at the preferred widths: each item gives up its share of
        // the excess, in proportion to the room it has to narrow.
        const int excess = lineWidth - area.width();
        if (narrowToShare_ && excess > 0 && line.size() > 1) {
            int room = 0;
            for (const Placed& p : line) room += p.size.width() - p.narrowest;
            int given = 0;
            for (Placed& p : line) {
                const int share = room > 0 ? int(qint64(excess) * (p.size.width() - p.narrowest) / room) : 0;
                p.size.setWidth(p.size.width() - share);
                given += share;
            }
            for (Placed& p : line) {  // what the rounding left, from the first with room
                const int more = std::min(excess - given, p.size.width() - p.narrowest);
                p.size.setWidth(p.size.width() - more);
                given += more;
            }
            lineWidth -= given;
        }
        int x = area.left();
        if (rowAlignment_ & Qt::AlignTrailing) x = area.right() + 1 - lineWidth;
        if (rowAlignment_ & Qt::AlignHCenter) x = area.left() + (area.width() - lineWidth) / 2;
        for (const Placed& p : line) {
            // Centred in the row's height unless the item asks for its top.
            const int top = p.item->alignment() & Qt::AlignTop ? 0 : (lineHeight - p.size.height()) / 2;
            const QRect logical(x, y + top, p.size.width(), p.size.height());
            if (apply) p.item->setGeometry(QStyle::visualRect(direction, area, logical));
            x += p.size.width() + gap_;
        }
        y += lineHeight + gap_;
        line.clear();
        lineWidth = lineNeed = lineHeight = 0;
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = fitted(item, area.width());
        const int narrowest = narrowToShare_ ? std::min(hint.width(), item->minimumSize().width()) : hint.width();
        if (!line.isEmpty() && lineNeed + gap_ + narrowest > area.width()) flush();
        lineWidth += (line.isEmpty() ? 0 : gap_) + hint.width();
        lineNeed += (line.isEmpty() ? 0 : gap_) + narrowest;
        lineHeight = std::max(lineHeight, hint.height());
        line.append({item, hint, narrowest});
    }
    flush();
    const int used = y > area.top() ? y - gap_ - area.top() : 0;
    return used + contentsMargins().top() + contentsMargins().bottom();
}

}  // namespace widgets
