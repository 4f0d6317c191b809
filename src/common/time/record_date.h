#pragma once

#include <QDateTime>

#include "model/iso_date.h"

namespace common {

// Records keep their dates as model::DateTime; the helpers here work on
// QDateTime. Microseconds below the millisecond are dropped toward the past,
// as the store itself does.
QDateTime toQDateTime(const model::DateTime& date);
model::DateTime toRecordDate(const QDateTime& date);

}  // namespace common
