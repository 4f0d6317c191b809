#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dorv/date_time.h"

namespace model {

using DateTime = dorv::DateTime;

// The current local date and time, to the microsecond.
DateTime now();

// ISO 8601 in local time without a zone designator:
// "2024-03-20T14:05:09.120" (three more digits when the microseconds are not zero).
std::string toIso8601(const DateTime& date);

// Reads ISO 8601 text: a date alone, "T" or a blank before the time, seconds
// and fractions optional, "Z" or an offset for a UTC date. None when the text
// is no date.
std::optional<DateTime> parseIso8601(std::string_view text);

}  // namespace model
