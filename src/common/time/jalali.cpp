#include "jalali.h"

#include <QCalendar>

namespace common::jalali {

namespace {

const QCalendar& calendar() {
    static const QCalendar kJalali(QCalendar::System::Jalali);
    return kJalali;
}

}  // namespace

JalaliDate fromGregorian(QDate date) {
    const QCalendar::YearMonthDay parts = calendar().partsFromDate(date);
    return {parts.year, parts.month, parts.day};
}

QDate toGregorian(JalaliDate date) { return calendar().dateFromParts(date.year, date.month, date.day); }

bool isLeapYear(int year) { return calendar().isLeapYear(year); }

int daysInMonth(int year, int month) { return calendar().daysInMonth(month, year); }

}  // namespace common::jalali
