/*
 * Wraps Qt's Jalali calendar behind plain functions and supplies the month names. The conversions,
 * leap rule and month lengths all ask the one shared calendar object, so they agree with each
 * other. The two name functions work from tables of their own and need no calendar.
 */
#include "jalali.h"

#include <QCalendar>

namespace common::jalali {

namespace {

const QCalendar& calendar() {
    // Built on the first call and kept; C++ makes this initialisation safe when several threads
    // arrive together.
    static const QCalendar kJalali(QCalendar::System::Jalali);
    return kJalali;
}

}  // namespace

JalaliDate fromGregorian(QDate date) {
    const QCalendar::YearMonthDay parts = calendar().partsFromDate(date);
    return {parts.year, parts.month, parts.day};
}

// Qt checks the parts against the calendar, so a day past the month's end gives an invalid date
// and does not roll into the next month.
QDate toGregorian(JalaliDate date) { return calendar().dateFromParts(date.year, date.month, date.day); }

bool isLeapYear(int year) { return calendar().isLeapYear(year); }

// Qt takes the month before the year, the reverse of this function's order.
int daysInMonth(int year, int month) { return calendar().daysInMonth(month, year); }

}  // namespace common::jalali

namespace common {

QString jalaliMonthName(int month) {
    // The order is the calendar's, since the position is the month number less one: 5 reads
    // names[4], مرداد.
    static const QString names[] = {
        QStringLiteral("فروردین"), QStringLiteral("اردیبهشت"), QStringLiteral("خرداد"), QStringLiteral("تیر"),
        QStringLiteral("مرداد"),   QStringLiteral("شهریور"),   QStringLiteral("مهر"),   QStringLiteral("آبان"),
        QStringLiteral("آذر"),     QStringLiteral("دی"),       QStringLiteral("بهمن"),  QStringLiteral("اسفند"),
    };
    // The range check also covers a default JalaliDate, whose month is 0 and would otherwise index
    // before the table.
    return month >= 1 && month <= 12 ? names[month - 1] : QString();
}

QString jalaliMonthNameLatin(int month) {
    static const QString names[] = {
        QStringLiteral("Farvardin"), QStringLiteral("Ordibehesht"), QStringLiteral("Khordad"), QStringLiteral("Tir"),
        QStringLiteral("Mordad"),    QStringLiteral("Shahrivar"),   QStringLiteral("Mehr"),    QStringLiteral("Aban"),
        QStringLiteral("Azar"),      QStringLiteral("Dey"),         QStringLiteral("Bahman"),  QStringLiteral("Esfand"),
    };
    return month >= 1 && month <= 12 ? names[month - 1] : QString();
}

}  // namespace common
