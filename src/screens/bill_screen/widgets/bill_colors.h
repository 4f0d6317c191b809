#pragma once

#include <QColor>

namespace bills::colors {

// The colours the bill screens give meaning to.
inline const QColor kTeal{0x00, 0x96, 0x88};          // settled, payments
inline const QColor kIndigoAccent{0x53, 0x6D, 0xFE};  // overpaid, sold wares
inline const QColor kRedAccent{0xFF, 0x52, 0x52};     // still owed, returned wares
inline const QColor kOrangeAccent{0xFF, 0xAB, 0x40};  // a book account's own lines
inline const QColor kMuted{0, 0, 0, 138};             // labels
inline const QColor kLink{0x21, 0x96, 0xF3};          // tappable values

// The band of a payable amount: teal when settled, indigoAccent when overpaid,
// redAccent while something is owed.
inline QColor ofPayable(double payable) {
    if (payable == 0) return kTeal;
    return payable < 0 ? kIndigoAccent : kRedAccent;
}

}  // namespace bills::colors
