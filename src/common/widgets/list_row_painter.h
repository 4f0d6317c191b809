#pragma once

#include <QFont>
#include <QRect>

#include "list_row.h"

class QPainter;

namespace widgets {

// The look of a dense list row. The row controls and the list delegate both
// paint through it, so a row looks the same whether it is a control or one
// of a hundred thousand lines of a model.
class ListRowPainter {
public:
    ListRowPainter(const ListRow& row, const ListRowOptions& options, const QFont& baseFont,
                   Qt::LayoutDirection direction);

    // The height the row needs at this width.
    int heightForWidth(int width) const;
    // A rectangle lower than the row needs (a long list of uniform rows gives
    // every row the height of its first) keeps title and subtitle to a line each.
    void paint(QPainter& painter, const QRect& rect) const;

private:
    struct Layout;
    Layout layout(int width, bool oneLineTexts) const;

    const ListRow& row_;
    ListRowOptions options_;
    QFont baseFont_;
    Qt::LayoutDirection direction_;
};

}  // namespace widgets
