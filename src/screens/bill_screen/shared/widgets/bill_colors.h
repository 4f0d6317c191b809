#pragma once

#include <QColor>

#include "common/balance.h"

namespace bill::colors {

// The colours the bill screens give meaning to.
inline const QColor kTeal{0x00, 0x96, 0x88};          // settled, payments
inline const QColor kIndigoAccent{0x53, 0x6D, 0xFE};  // overpaid, sold wares
inline const QColor kRedAccent{0xFF, 0x52, 0x52};     // still owed, returned wares
inline const QColor kOrangeAccent{0xFF, 0xAB, 0x40};  // a book account's own lines
inline const QColor kMuted{0, 0, 0, 138};             // labels
inline const QColor kLink{0x21, 0x96, 0xF3};          // tappable values

// The payable colour of a bill: owed red, settled teal, overpaid indigo.
inline QColor balanceColor(common::Balance balance) {
    using common::Balance;
    switch (balance) {
        case Balance::owed:
            return kRedAccent;
        case Balance::overpaid:
            return kIndigoAccent;
        case Balance::settled:
            break;
    }
    return kTeal;
}

}  // namespace bill::colors
