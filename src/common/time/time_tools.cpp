/*
 * Shows a clock time in Persian digits and lets the user choose a day through a picker. chooseDate
 * works in Jalali days towards the picker and in QDateTime towards its caller.
 */
#include "time_tools.h"

#include "common/persian_digits.h"
#include "jalali_date_picker.h"

namespace common::TimeTools {

QString showHour(const QDateTime& time) {
    return toPersianDigits(QStringLiteral("%1:%2").arg(time.time().hour()).arg(time.time().minute()));
}

void chooseDate(JalaliDatePicker& picker, const std::optional<QDateTime>& initialDate,
                std::function<void(std::optional<QDateTime>)> done) {
    // Converted to local time first, because the chosen day is also handed back as a local one.
    const QDate initial = initialDate ? initialDate->toLocalTime().date() : QDate::currentDate();
    // The callback is moved into the lambda, so it stays alive if the picker answers after
    // chooseDate has returned.
    picker.pick(kFirstSelectableDay, kLastSelectableDay, jalali::fromGregorian(initial),
                [done = std::move(done)](std::optional<JalaliDate> chosen) {
                    if (!chosen) return done(std::nullopt);
                    done(jalali::toGregorian(*chosen).startOfDay());
                });
}

}  // namespace common::TimeTools
