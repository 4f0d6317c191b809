#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "model/bill.h"

namespace printing {

// The texts an invoice shows for one bill, the same in the PDF, the picture
// and the text form. Dates are Jalali and every digit is Persian.
namespace InvoiceForms {

QString dateWithTime(const QDateTime& date);
QString dateOnly(const QDateTime& date);

// Jalali date and time of the bill's date.
QString invoiceDate(const model::Bill& bill);
// Jalali date of the due date, "مشخص نشده" without one.
QString dueDate(const model::Bill& bill);
// The number in Persian digits; empty without one.
QString billNumber(const model::Bill& bill);
// Full name and nickname: "Ali Rezai (Ali)", "Ali Rezai ()".
QString counterparty(const model::Bill& bill);
// The phone, a blank and the further numbers in brackets, in Persian digits.
QString phoneWithFurther(const model::Bill& bill);
// The phone alone in Persian digits; empty without one.
QString phone(const model::Bill& bill);
// A stored quantity as written: 2, 2.0, 2.5, in Persian digits with the
// Persian decimal separator (۲٫۵), on invoices and ware lists alike.
QString quantity(const model::Number& stored);
// The line's quantity (0 when it has none), written so.
QString quantity(const model::Purchase& line);
// The line's position from 1, in Persian digits.
QString lineNumber(size_t index);

}  // namespace InvoiceForms

}  // namespace printing
