#pragma once

#include <QString>
#include <optional>

#include "model/iso_date.h"

namespace note {

// The long Jalali form of a record's date: day, month name and year in
// Persian digits ("۱۲ آذر ۱۴۰۳"); empty for none.
QString longJalaliDate(const std::optional<model::DateTime>& date);

}  // namespace note
