#include "shown_dates.h"

#include "common/time/jalali.h"
#include "shown_digits.h"

namespace app {

QString longJalaliDate(const QDateTime& at, const AppLocalizations& texts) {
    const common::JalaliDate day = common::jalali::fromGregorian(at.toLocalTime().date());
    const QString month = texts.language() == QLocale::Persian ? common::jalaliMonthName(day.month)
                                                                : common::jalaliMonthNameLatin(day.month);
    return shownDigits(QStringLiteral("%1").arg(day.day, 2, 10, QLatin1Char('0')), texts) + u' ' + month +
           QStringLiteral("  ") + shownDigits(QString::number(day.year), texts);
}

}  // namespace app
