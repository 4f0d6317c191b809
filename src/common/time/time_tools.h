#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "jalali.h"

namespace common {

class JalaliDatePicker;

namespace TimeTools {

inline constexpr JalaliDate kFirstSelectableDay{1375, 8, 1};
inline constexpr JalaliDate kLastSelectableDay{1450, 9, 1};

// Hour and minute without padding, in Persian digits: 9:05 shows as ۹:۵.
QString showHour(const QDateTime& time);

// Opens the picker on initialDate (today when none) and hands `done` the
// start of the chosen local day, or none when the picker was dismissed.
void chooseDate(JalaliDatePicker& picker, const std::optional<QDateTime>& initialDate,
                std::function<void(std::optional<QDateTime>)> done);

}  // namespace TimeTools

}  // namespace common
