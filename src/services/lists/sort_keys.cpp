#include "sort_keys.h"

#include <QDateTime>

namespace lists {

int64_t fallbackSortDate() { return QDateTime(QDate(1999, 1, 1), QTime(0, 0)).toMSecsSinceEpoch() * 1000; }

}  // namespace lists
