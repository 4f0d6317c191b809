#include "long_date.h"

#include "common/persian_digits.h"
#include "common/time/jalali.h"
#include "common/time/record_date.h"
#include "common/widgets/date/jalali_month.h"

namespace note {

QString longJalaliDate(const std::optional<model::DateTime>& date) {
    if (!date) return {};
    const common::JalaliDate day = common::jalali::fromGregorian(common::toQDateTime(*date).toLocalTime().date());
    return common::toPersianDigits(
        QStringLiteral("%1 %2 %3").arg(day.day).arg(common::jalaliMonthName(day.month)).arg(day.year));
}

}  // namespace note
