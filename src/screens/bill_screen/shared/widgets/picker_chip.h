#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace bill {

// A chip of the bill pickers (a ware's, or a group's in the quick add menu),
// not the group chooser's button (widgets::LabelTile): the label in white on
// its colour, a badge with the quantity chosen, a teal border while it is the
// ware of the selected line. A picker shows thousands of them, so it is
// painted by a list's delegate into the cell of its row, not made as a widget
// per ware.
struct PickerChip {
    QString label;
    double quantity = 0;    // 0: no badge
    bool chosen = false;    // a line of this ware is in the list: the darker colour, raised
    bool selected = false;  // a teal border
    QColor chosenColor;
    QColor otherColor;

    static constexpr int kMinWidth = 120;

    // The height of a chip's cell for a list in `base`: two lines of the
    // label, with the room of their marks above and below, the padding and
    // the gaps around the chip.
    static int height(const QFont& base);

    // The colours of the ware chips: indigo against indigo accent.
    static PickerChip ware(QString label, double quantity, bool chosen, bool selected);

    // The badge's text: 0 to 2 decimals in Persian digits.
    static QString badgeText(double quantity);

    void paint(QPainter& painter, const QRect& cell) const;
};

}  // namespace bill
