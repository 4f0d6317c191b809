/*
 * Converts between the two date types through milliseconds since the epoch, which keeps the
 * instant. Only a UTC flag travels with it, so a QDateTime with a zone or fixed offset becomes a
 * non-UTC record.
 */
#include "record_date.h"

namespace common {

QDateTime toQDateTime(const model::DateTime& date) {
    return QDateTime::fromMSecsSinceEpoch(date.millis(), date.isUtc ? Qt::UTC : Qt::LocalTime);
}

model::DateTime toRecordDate(const QDateTime& date) {
    return model::DateTime::fromMillis(date.toMSecsSinceEpoch(), date.timeSpec() == Qt::UTC);
}

}  // namespace common
