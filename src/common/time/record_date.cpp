#include "record_date.h"

namespace common {

QDateTime toQDateTime(const dorv::DateTime& date) {
    return QDateTime::fromMSecsSinceEpoch(date.millis(), date.isUtc ? Qt::UTC : Qt::LocalTime);
}

dorv::DateTime toRecordDate(const QDateTime& date) {
    return dorv::DateTime::fromMillis(date.toMSecsSinceEpoch(), date.timeSpec() == Qt::UTC);
}

}  // namespace common
