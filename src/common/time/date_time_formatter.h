#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <span>

namespace common {

namespace DateTimeFormatter {

// The Jalali date of the local day in Persian digits, month and day padded:
// ۱۴۰۲/۰۵/۰۹. With showTime, one blank and "HH:mm" in ASCII digits, taken
// from the value as given (not turned into local time).
QString formatDate(const QDateTime& date, bool showTime = false);

// The long form of the local day: day, Jalali month name and year, in
// Persian digits: ۹ مرداد ۱۴۰۲.
QString formatLongDate(const QDateTime& date);

// Same Gregorian year, month and day, each value read as it is (no zone change).
bool isSameDate(const QDateTime& a, const QDateTime& b);

}  // namespace DateTimeFormatter

// The latest and earliest moment; of equal moments the first one wins.
// None for an empty list.
std::optional<QDateTime> findMaxDate(std::span<const QDateTime> dates);
std::optional<QDateTime> findMinDate(std::span<const QDateTime> dates);

}  // namespace common
