#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "model/bill.h"

namespace bill {

// The label and value rows of a bill's side panel, in the order shown; an
// absent value is the empty text.
QList<QPair<QString, QString>> billInfoRows(const model::Bill& bill);

// The long Jalali form of the side panel: the day in two digits, a blank,
// the month's name, two blanks and the year, in Persian digits.
QString longJalaliDate(const model::DateTime& date);

}  // namespace bill
