#pragma once

#include <QColor>
#include <QFont>

namespace printing {

// How one text is drawn: its font (in points), colour, alignment and the
// most lines it may wrap to (0: no limit). The alignment names the side of
// its place as seen on the page (Qt::AlignLeft is the left edge, absolute
// or not), whatever the direction of the text. A text of whole words (numbers)
// breaks only between them: a word wider than the room is drawn smaller, and
// a text cut at its last line ends in an ellipsis.
struct TextStyle {
    QFont font = {};
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignRight;
    int maxLines = 0;
    bool wholeWords = false;

    TextStyle aligned(Qt::Alignment a) const { auto s = *this; s.alignment = a; return s; }
    TextStyle lines(int n) const { auto s = *this; s.maxLines = n; return s; }
    TextStyle whole() const { auto s = *this; s.wholeWords = true; return s; }
};

}  // namespace printing
