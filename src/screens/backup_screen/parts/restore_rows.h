#pragma once

#include <QString>

#include "model/bill.h"
#include "model/ledger.h"
#include "model/payment.h"
#include "model/user.h"
#include "model/ware.h"

namespace backup {

// What the card of one backup record reads: its title and two lines.
struct RestoreRow {
    QString title;
    QString first;
    QString second;
};

RestoreRow restoreRow(const model::Ware& ware);
RestoreRow restoreRow(const model::User& customer);
RestoreRow restoreRow(const model::Bill& bill);
RestoreRow restoreRow(const model::Ledger& ledger);
RestoreRow restoreRow(const model::Payment& payment);

// The Jalali date and the time in the interface language's digits: ۱۴۰۲/۰۵/۰۹ ۱۴:۳۰.
QString dateWithTime(const model::DateTime& date);

}  // namespace backup
