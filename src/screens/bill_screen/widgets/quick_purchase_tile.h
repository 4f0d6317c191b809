#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace bill {

// The row of a chosen line in the full picker: the ware's name (up to three
// lines), a black badge with the quantity unless it is 0, and the minus and
// plus pair. The selected row is white with a border in the app's colour and
// a shadow; the others translucent white. Painted by the rows' delegate.
struct QuickPurchaseTile {
    QString name;
    double quantity = 0;
    bool selected = false;

    static constexpr int kHeight = 66;
    static constexpr int kWidth = 400;

    void paint(QPainter& painter, const QRect& cell) const;
};

}  // namespace bill
