#pragma once

#include <QString>

#include "model/database_dorv.h"
#include "screens/backup_screen/services/restore_selection.h"

namespace backup {

// What the card of one backup record reads: its title and two lines.
struct RestoreRow {
    QString title;
    QString first;
    QString second;
};

// The card of a record of the kind, from what the page holds of it.
RestoreRow restoreRow(RestoreKind kind, const services::RecordRow& row);

// The Jalali date and the time in the interface language's digits: ۱۴۰۲/۰۵/۰۹ ۱۴:۳۰.
QString dateWithTime(const model::DateTime& date);

}  // namespace backup
