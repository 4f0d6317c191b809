#pragma once

#include <QDateTime>
#include <QString>

namespace common::DayStep {

// The same time of day on the calendar day before or after. Steps go by
// calendar days rather than by 24 hours: across a day that a clock change
// made 23 hours long, 24 hours would skip or repeat a day.
QDateTime previous(const QDateTime& date);
QDateTime next(const QDateTime& date);

// "امروز" on the day of `now`, "دیروز" on the day before, else the Jalali
// day text of `date`. Days are compared as the values stand (no zone change).
QString caption(const QDateTime& date, const QDateTime& now);

// The day of the month as two digits, one blank, the month name, two blanks
// and the year, in Persian digits: "۰۹ مرداد  ۱۴۰۲".
QString jalaliDayText(QDate date);

}  // namespace common::DayStep
