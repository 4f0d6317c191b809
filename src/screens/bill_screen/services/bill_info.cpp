/*
 * Turns a bill into the translated label and value pairs of the side panel. Amounts and dates pass
 * through the app's digit and date helpers, while names, phones and descriptions go in as text.
 */
#include "bill_info.h"

#include <QDateTime>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_dates.h"
#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "common/phone_list.h"
#include "common/time/record_date.h"

namespace bill {

namespace {

// An absent text becomes the empty one, so its row still appears with a blank value.
QString text(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }

// The separators go in first, and then the digits are put in their shown form.
QString money(const model::Number& amount) { return app::shownDigits(common::addSeparator(amount.toDouble())); }

}  // namespace

QString longJalaliDate(const model::DateTime& date) { return app::longJalaliDate(common::toQDateTime(date)); }

QList<QPair<QString, QString>> billInfoRows(const model::Bill& bill) {
    // Stands in for a missing customer; `party` may refer to it, so it has to live until the rows
    // are built.
    const model::User none;
    const model::User& party = bill.customer ? *bill.customer : none;
    const auto& t = app::AppLocalizations::current();
    return {
        {t.infoName(), QString::fromStdString(party.fullName())},
        {t.infoNickName(), text(party.nickName)},
        {t.infoPhone(), text(party.phone)},
        {t.infoOtherPhones(), app::shownPhones(common::otherPhones(party))},
        {t.infoDescription(), text(bill.description)},
        {t.registeredDateRow(), bill.billDate ? longJalaliDate(*bill.billDate) : QString()},
        {t.editedDateRow(), bill.modifiedDate ? longJalaliDate(*bill.modifiedDate) : QString()},
        {t.infoRemaining(), money(bill.payable())},
        {t.infoPaidTotal(), money(bill.paymentsSum())},
        {t.infoChequeSum(), money(bill.chequeSum())},
        {t.infoCashSum(), money(bill.cashSum())},
        {t.infoAtmSum(), money(bill.atmSum())},
    };
}

}  // namespace bill
