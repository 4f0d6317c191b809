#include "restore_rows.h"

#include "common/number_format.h"
#include "common/persian_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "screens/backup_screen/restore_texts.h"

namespace backup {

namespace {

using restore_texts::said;

QString text(const std::string& s) { return QString::fromStdString(s); }

template <class Date>
QString dateOrUnknown(const Date& date) {
    return date ? dateWithTime(*date) : said(QStringLiteral("نامشخص"), QStringLiteral("Unknown"));
}

QString lastEdit() { return said(QStringLiteral("آخرین ویرایش: "), QStringLiteral("Last edit: ")); }
QString dated() { return said(QStringLiteral("تاریخ: "), QStringLiteral("Date: ")); }

}  // namespace

QString dateWithTime(const model::DateTime& date) {
    return common::toPersianDigits(common::DateTimeFormatter::formatDate(common::toQDateTime(date), true));
}

RestoreRow restoreRow(const model::Ware& ware) {
    return {text(ware.wareName.value_or(std::string())),
            said(QStringLiteral("قیمت فروش: "), QStringLiteral("Sale price: ")) +
                common::addSeparator(ware.saleConverted().toDouble()),
            lastEdit() + dateOrUnknown(ware.modifiedDate)};
}

RestoreRow restoreRow(const model::User& customer) {
    return {text(customer.fullName()), said(QStringLiteral("تلفن: "), QStringLiteral("Phone: ")) + text(customer.phones()),
            lastEdit() + dateOrUnknown(customer.modifiedDate)};
}

RestoreRow restoreRow(const model::Bill& bill) {
    const QString number = bill.billNumber ? common::toPersianDigits(QString::number(*bill.billNumber))
                                           : text(bill.billId.value_or(std::string()));
    return {said(QStringLiteral("فاکتور: "), QStringLiteral("Bill: ")) + number, dated() + dateOrUnknown(bill.modifiedDate),
            said(QStringLiteral("مبلغ: "), QStringLiteral("Amount: ")) + common::addSeparator(bill.payable().toDouble())};
}

RestoreRow restoreRow(const model::Ledger& ledger) {
    return {said(QStringLiteral("دفتر حساب: "), QStringLiteral("Account: ")) + text(ledger.customerFullName()),
            dated() + dateOrUnknown(ledger.modifiedDate),
            said(QStringLiteral("مبلغ قابل پرداخت: "), QStringLiteral("Payable: ")) +
                common::addSeparator(ledger.payable().toDouble())};
}

RestoreRow restoreRow(const model::Payment& payment) {
    return {said(QStringLiteral("توضیحات : "), QStringLiteral("Description: ")) +
                text(payment.description.value_or(std::string())),
            dated() + dateOrUnknown(payment.deliveryDate),
            said(QStringLiteral("مبلغ : "), QStringLiteral("Amount: ")) +
                common::addSeparator(payment.amount.value_or(model::Number()).toDouble())};
}

}  // namespace backup
