/*
 * Writes dates as Jalali text and picks the extreme moment from a list. Both formatters turn the
 * value into local time, convert that day through the jalali functions and then swap the digits.
 * findMaxDate and findMinDate share one scan and differ only in the comparison they hand to it.
 */
#include "date_time_formatter.h"

#include "common/persian_digits.h"
#include "jalali.h"

namespace common {

namespace DateTimeFormatter {

QString formatDate(const QDateTime& date, bool showTime) {
    const JalaliDate day = jalali::fromGregorian(date.toLocalTime().date());
    // Month and day are padded to two places with zeros, so 5 becomes 05; the year is written as
    // it is.
    QString text = QStringLiteral("%1/%2/%3")
                       .arg(day.year)
                       .arg(day.month, 2, 10, QLatin1Char('0'))
                       .arg(day.day, 2, 10, QLatin1Char('0'));
    // Digits are swapped before the time is appended, which is what keeps the time in ASCII.
    text = toPersianDigits(text);
    if (showTime) text += QStringLiteral(" ") + date.time().toString(QStringLiteral("HH:mm"));
    return text;
}

QString formatLongDate(const QDateTime& date) {
    const JalaliDate day = jalali::fromGregorian(date.toLocalTime().date());
    return toPersianDigits(QString::number(day.day)) + u' ' + jalaliMonthName(day.month) + u' ' +
           toPersianDigits(QString::number(day.year));
}

// Two values for one instant can differ here: 23:00 UTC is 02:00 of the next day at an offset of
// +3 hours.
bool isSameDate(const QDateTime& a, const QDateTime& b) { return a.date() == b.date(); }

}  // namespace DateTimeFormatter

namespace {

// Replaces the kept value only on a strict win, so the first of equals stays.
template <typename Later>
std::optional<QDateTime> findFirstBest(std::span<const QDateTime> dates, Later isBetter) {
    if (dates.empty()) return std::nullopt;
    // Points into the caller's list, so the scan copies no dates; only the winner is copied on
    // return.
    const QDateTime* best = &dates.front();
    for (const QDateTime& date : dates.subspan(1))
        if (isBetter(date, *best)) best = &date;
    return *best;
}

}  // namespace

std::optional<QDateTime> findMaxDate(std::span<const QDateTime> dates) {
    // QDateTime compares instants, so values in different time zones are ordered correctly.
    return findFirstBest(dates, [](const QDateTime& a, const QDateTime& b) { return a > b; });
}

std::optional<QDateTime> findMinDate(std::span<const QDateTime> dates) {
    return findFirstBest(dates, [](const QDateTime& a, const QDateTime& b) { return a < b; });
}

}  // namespace common
