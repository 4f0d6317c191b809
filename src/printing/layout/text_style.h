#pragma once

#include <QColor>
#include <QFont>

namespace printing {

// How one text is drawn: its font (in points), colour, alignment and the
// most lines it may wrap to (0: no limit).
struct TextStyle {
    QFont font = {};
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignRight;
    int maxLines = 0;

    TextStyle aligned(Qt::Alignment a) const { auto s = *this; s.alignment = a; return s; }
    TextStyle lines(int n) const { auto s = *this; s.maxLines = n; return s; }
};

}  // namespace printing
