/*
 * Converts a record's optional date to Qt's type before the app's formatter words it.
 */
#include "long_date.h"

#include "app/l10n/shown_dates.h"
#include "common/time/record_date.h"

namespace note {

QString longJalaliDate(const std::optional<model::DateTime>& date) {
    return date ? app::longJalaliDate(common::toQDateTime(*date)) : QString();
}

}  // namespace note
