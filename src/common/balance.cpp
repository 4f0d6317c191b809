#include "balance.h"

#include <cmath>

namespace common {

Balance balanceOf(double payable) {
    if (std::isnan(payable)) return Balance::settled;
    const double cents = std::round(payable * 100);
    if (cents > 0) return Balance::owed;
    if (cents < 0) return Balance::overpaid;
    return Balance::settled;
}

}  // namespace common
