#include "restore_rows.h"

#include "common/number_format.h"
#include "app/l10n/shown_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "screens/backup_screen/restore_texts.h"

namespace backup {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

template <class Date>
QString dateOrUnknown(const Date& date) {
    return date ? dateWithTime(*date) : app::AppLocalizations::current().notSet();
}

// Amounts come with Persian digits; the page's language writes its own.
QString amount(double value) { return app::shownDigits(common::addSeparator(value)); }

QString lastEdit() { return app::AppLocalizations::current().lastEditLabel(); }
QString dated() { return app::AppLocalizations::current().dateLabel(); }

}  // namespace

QString dateWithTime(const model::DateTime& date) {
    return app::shownDigits(common::DateTimeFormatter::formatDate(common::toQDateTime(date), true));
}

RestoreRow restoreRow(const model::Ware& ware) {
    return {text(ware.wareName.value_or(std::string())),
            app::AppLocalizations::current().salePriceLabel() +
                amount(ware.saleConverted().toDouble()),
            lastEdit() + dateOrUnknown(ware.modifiedDate)};
}

RestoreRow restoreRow(const model::User& customer) {
    return {text(customer.fullName()), app::AppLocalizations::current().phoneLabel() + app::shownDigits(text(customer.phones())),
            lastEdit() + dateOrUnknown(customer.modifiedDate)};
}

RestoreRow restoreRow(const model::Bill& bill) {
    const QString number = bill.billNumber ? app::shownDigits(QString::number(*bill.billNumber))
                                           : text(bill.billId.value_or(std::string()));
    return {app::AppLocalizations::current().billRowNumber() + number, dated() + dateOrUnknown(bill.modifiedDate),
            app::AppLocalizations::current().amountLabel() + amount(bill.payable().toDouble())};
}

RestoreRow restoreRow(const model::Ledger& ledger) {
    return {app::AppLocalizations::current().accountLabel() + text(ledger.customerFullName()),
            dated() + dateOrUnknown(ledger.modifiedDate),
            app::AppLocalizations::current().payableLabel() +
                amount(ledger.payable().toDouble())};
}

RestoreRow restoreRow(const model::Payment& payment) {
    return {app::AppLocalizations::current().descriptionLabel() +
                text(payment.description.value_or(std::string())),
            dated() + dateOrUnknown(payment.deliveryDate),
            app::AppLocalizations::current().amountLabel() +
                amount(payment.amount.value_or(model::Number()).toDouble())};
}

}  // namespace backup
