#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <optional>

#include "screens/note_screen/services/to_do_tools.h"

class QPainter;

namespace note {

// The look of one reminder: a card with the check box at the start, the
// title on one line, the subtitle on up to two, and the kind's icon at the
// end. A ticked reminder lies flat with a grey border and greyed texts; an
// open one is raised, bordered in its colour (deep purple without one).
// The list's rows and the carousel's pages both paint through it.
class ToDoTilePainter {
public:
    static constexpr int kHeight = 84;

    ToDoTilePainter(const ToDoTileData& data, const QFont& font, Qt::LayoutDirection direction);

    void paint(QPainter& painter, const QRectF& rect, bool hovered = false) const;
    // Where the check box of a tile in `rect` takes taps; empty without one.
    QRectF checkBoxArea(const QRectF& rect) const;

    // Red for a stock warning; the other kinds have no colour of their own.
    static std::optional<QColor> colourOf(ToDoKind kind);
    static QString iconOf(ToDoKind kind);

private:
    QRectF card(const QRectF& rect) const;

    const ToDoTileData& data_;
    QFont font_;
    Qt::LayoutDirection direction_;
};

}  // namespace note
