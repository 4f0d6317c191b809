#pragma once

#include <QDate>
#include <QString>
#include <compare>

namespace common {

struct JalaliDate {
    int year = 0;
    int month = 0;  // 1 (Farvardin) to 12 (Esfand)
    int day = 0;

    friend auto operator<=>(const JalaliDate&, const JalaliDate&) = default;
};

// The one door to the Jalali calendar: every conversion and month length in
// the application goes through here, so the leap-year rule can be swapped in
// one place.
namespace jalali {

JalaliDate fromGregorian(QDate date);

// An invalid QDate when the Jalali day does not exist (30 Esfand of a common year).
QDate toGregorian(JalaliDate date);

bool isLeapYear(int year);

// 31 for months 1 to 6, 30 for months 7 to 11, 30 or 29 for Esfand.
int daysInMonth(int year, int month);

}  // namespace jalali

// "فروردین" to "اسفند", for months 1 to 12; the empty text for any other number.
QString jalaliMonthName(int month);
// The same months in Latin letters, "Farvardin" to "Esfand", for English pages.
QString jalaliMonthNameLatin(int month);

}  // namespace common
