#pragma once

#include <QString>
#include <optional>

#include "model/iso_date.h"

namespace note {

// The long Jalali form of a record's date in the interface language
// ("۱۲ آذر  ۱۴۰۳", "12 Azar  1403"); empty for none.
QString longJalaliDate(const std::optional<model::DateTime>& date);

}  // namespace note
