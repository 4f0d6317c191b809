#include "day_step.h"

#include "common/persian_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/time/jalali.h"
#include "jalali_month.h"

namespace common::DayStep {

QDateTime previous(const QDateTime& date) { return date.addDays(-1); }

QDateTime next(const QDateTime& date) { return date.addDays(1); }

QString caption(const QDateTime& date, const QDateTime& now) {
    if (DateTimeFormatter::isSameDate(date, now)) return QStringLiteral("امروز");
    if (DateTimeFormatter::isSameDate(date, previous(now))) return QStringLiteral("دیروز");
    return jalaliDayText(date.date());
}

QString jalaliDayText(QDate date) {
    const JalaliDate day = jalali::fromGregorian(date);
    return toPersianDigits(QStringLiteral("%1").arg(day.day, 2, 10, QLatin1Char('0'))) + QLatin1Char(' ') +
           jalaliMonthName(day.month) + QStringLiteral("  ") + toPersianDigits(QString::number(day.year));
}

}  // namespace common::DayStep
