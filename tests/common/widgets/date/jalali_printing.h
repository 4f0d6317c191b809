#pragma once

#include <ostream>

#include "common/widgets/date/jalali_month.h"

// Failure messages name Jalali days and months as a reader writes them.
namespace common {

inline std::ostream& operator<<(std::ostream& out, const JalaliDate& d) {
    return out << d.year << "/" << d.month << "/" << d.day;
}
inline std::ostream& operator<<(std::ostream& out, const JalaliMonth& m) { return out << m.year << "/" << m.month; }

}  // namespace common
