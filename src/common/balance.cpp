/*
 * Maps shownSign to a standing: 0.4 is shown as zero and so settled, 3 is owed, -3 is overpaid.
 */
#include "balance.h"

#include <cmath>

#include "number_format.h"

namespace common {

Balance balanceOf(double payable) {
    if (std::isnan(payable)) return Balance::settled;
    switch (shownSign(payable)) {
        case 1:
            return Balance::owed;
        case -1:
            return Balance::overpaid;
        default:
            return Balance::settled;
    }
}

}  // namespace common
