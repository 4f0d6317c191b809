#pragma once

#include <QDateTime>

#include "dorv/date_time.h"

namespace common {

// Records keep their dates as dorv::DateTime; the helpers here work on
// QDateTime. Microseconds below the millisecond are dropped toward the past,
// as the store itself does.
QDateTime toQDateTime(const dorv::DateTime& date);
dorv::DateTime toRecordDate(const QDateTime& date);

}  // namespace common
