/*
 * Turns the fields of a bill into display texts. The functions hold no state: each takes its
 * value, settles what stands in for a missing one, and hands the rest to the shared date, digit
 * and phone helpers. The PDF pieces and the picture both call them, so a change here shows in
 * both.
 */
#include "invoice_forms.h"

#include "common/persian_digits.h"
#include "common/phone_list.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"

namespace printing::InvoiceForms {

namespace {

// An absent text becomes a null QString, so callers can trim or convert it without a check of
// their own.
QString fromStd(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QString();
}

}  // namespace

QString dateWithTime(const QDateTime& date) {
    return common::toPersianDigits(common::DateTimeFormatter::formatDate(date.toLocalTime(), true));
}

QString dateOnly(const QDateTime& date) { return common::DateTimeFormatter::formatDate(date.toLocalTime()); }

QString invoiceDate(const model::Bill& bill) {
    return bill.billDate ? dateWithTime(common::toQDateTime(*bill.billDate)) : QString();
}

QString dueDate(const model::Bill& bill) {
    return bill.dueDate ? dateOnly(common::toQDateTime(*bill.dueDate)) : QStringLiteral("مشخص نشده");
}

QString billNumber(const model::Bill& bill) {
    return bill.billNumber ? common::toPersianDigits(QString::number(*bill.billNumber)) : QString();
}

QString counterparty(const model::Bill& bill) {
    if (!bill.customer) return {};
    const QString name = QString::fromStdString(bill.customer->fullName());
    const QString nickName = fromStd(bill.customer->nickName).trimmed();
    // The nickname is trimmed first, so one made of blanks counts as none and the name stands
    // without brackets.
    return nickName.isEmpty() ? name : name + QStringLiteral(" (") + nickName + u')';
}

QString phoneWithFurther(const model::Bill& bill) {
    // Without a customer this gives one blank, where phone() gives an empty text.
    if (!bill.customer) return QStringLiteral(" ");
    return common::toPersianDigits(fromStd(bill.customer->phone)) + u' ' + common::phoneList(*bill.customer);
}

QString phone(const model::Bill& bill) {
    return bill.customer ? common::toPersianDigits(fromStd(bill.customer->phone)) : QString();
}

QString quantity(const model::Number& stored) {
    // Persian digits take the Persian decimal separator, as the screens show them.
    return common::toPersianDigits(QString::fromStdString(stored.toString())).replace(u'.', QChar(0x066B));
}

QString quantity(const model::Purchase& line) { return quantity(line.quantity.value_or(model::Number(0))); }

// The index counts from 0, so the first line shows ۱.
QString lineNumber(size_t index) { return common::toPersianDigits(QString::number(index + 1)); }

}  // namespace printing::InvoiceForms
