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

// The years a record's date may fall in: what four digits write.
inline constexpr int kFirstRecordYear = 1;
inline constexpr int kLastRecordYear = 9999;

// A text read as a record's date: the date, or none for a text that is no
// date (it counts as missing); `impossible` for a text in the form of a date
// that names none: a month, day or time no calendar has (month 13, 30
// February, 25 o'clock), or a year outside kFirstRecordYear to
// kLastRecordYear.
struct RecordDate {
    std::optional<DateTime> date;
    bool impossible = false;
};
RecordDate readRecordDate(std::string_view text);

}  // namespace model
