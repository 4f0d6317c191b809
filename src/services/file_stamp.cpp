/*
 * Formats a moment as a sortable stamp for file names.
 */
#include "file_stamp.h"

namespace services {

QString fileDateStamp(const QDateTime& time) {
    const QDate d = time.date();
    const QTime t = time.time();
    // Five past midnight gives "2405" under the new day's date, so it sorts after that day's
    // 23:59.
    return QString::asprintf("%04d%02d%02d-%02d%02d%02d", d.year(), d.month(), d.day(),
                             t.hour() == 0 ? 24 : t.hour(), t.minute(), t.second());
}

}  // namespace services
