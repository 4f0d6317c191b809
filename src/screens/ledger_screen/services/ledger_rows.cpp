/*
 * Turns a set of accounts into list rows and detail texts, summing each payable no more often than
 * needed. LedgerSearch picks and orders the accounts, rows narrows them to one type and marks
 * those the filter hides, and payableOf fills a cache keyed by record address. A replacement list
 * copies cached sums from its predecessor during construction and does not refer to it afterwards.
 */
#include "ledger_rows.h"

#include <utility>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_dates.h"
#include "app/l10n/shown_digits.h"
#include "app/provider/filter_provider.h"
#include "common/balance.h"
#include "common/number_format.h"
#include "common/phone_list.h"
#include "common/time/record_date.h"

namespace ledger {

namespace {

QString utf8(const std::optional<std::string>& text) { return QString::fromStdString(text.value_or("")); }

// A missing date gives an empty text, so the row is still shown but blank.
QString longDate(const std::optional<model::DateTime>& date) {
    return date ? app::longJalaliDate(common::toQDateTime(*date)) : QString();
}

QString amount(const model::Number& number) { return app::shownDigits(common::addSeparator(number.toDouble())); }

}  // namespace

// The names change sides here: an owed balance means the counter-party is owing, and an overpaid
// one makes it a creditor. A payable of 500 gives owing, -500 gives creditor.
Standing standingOf(double payable) {
    switch (common::balanceOf(payable)) {
        case common::Balance::owed:
            return Standing::owing;
        case common::Balance::overpaid:
            return Standing::creditor;
        case common::Balance::settled:
            break;
    }
    return Standing::settled;
}

LedgerRows::LedgerRows(std::vector<LedgerSearch::LedgerPtr> ledgers, const LedgerRows* previous)
    : search_(std::move(ledgers)) {
    if (!previous || previous->payables_.empty()) return;
    // The previous list keeps its records alive, so an address found in both
    // is the same unchanged record, not a new one stored where an old one was.
    payables_.reserve(search_.size());
    for (std::size_t i = 0; i < search_.size(); ++i) {
        const auto known = previous->payables_.find(search_.at(i).get());
        // Only sums the previous list had already worked out are carried over; other accounts wait
        // for payableOf.
        if (known != previous->payables_.end()) payables_.emplace(known->first, known->second);
    }
}

double LedgerRows::payableOf(const model::Ledger& ledger) const {
    // try_emplace does lookup and insertion in one step, and the 0.0 is a placeholder overwritten
    // at once when the entry is new. The address is the key, so an equal copy of an account would
    // be summed separately.
    const auto [at, added] = payables_.try_emplace(&ledger, 0.0);
    if (added) at->second = ledger.payable().toDouble();
    return at->second;
}

std::vector<LedgerRow> LedgerRows::rows(const QString& search, const QString& sortLabel, const QString& type,
                                        const app::FilterProvider& filter) const {
    const std::string wanted = type.toStdString();
    // Without a payable range or sign the filter never reads the payable.
    const bool needsPayable = filter.payable || !(filter.buttonLogic == app::FilterProvider::kAnyPayable);
    std::vector<LedgerRow> out;
    for (auto& ledger : search_.filter(search, sortLabel)) {
        // Accounts of another type are left out entirely and take no row number, unlike those the
        // filter hides.
        if (ledger->type.value_or(kCustomerType.toStdString()) != wanted) continue;
        const double payable = needsPayable ? payableOf(*ledger) : 0.0;
        // Has to be worked out before the push_back below, which moves the pointer out of ledger.
        // An account without an opening date is judged by a default DateTime.
        const bool shown =
            filter.compareData(ledger->dueDate, payable, ledger->ledgerDate.value_or(model::DateTime{}));
        out.push_back({std::move(ledger), shown});
    }
    return out;
}

QList<QPair<QString, QString>> ledgerInfoRows(const model::Ledger& ledger) {
    // A blank person stands in for a missing customer, so the list has the same thirteen rows for
    // every account.
    const model::User person = ledger.customer.value_or(model::User{});
    const auto& t = app::AppLocalizations::current();
    return {
        {t.infoName(), QString::fromStdString(person.fullName())},
        {t.infoNickName(), utf8(person.nickName)},
        {t.infoPhone(), utf8(person.phone)},
        {t.infoOtherPhones(), app::shownPhones(common::otherPhones(person))},
        {t.infoDescription(), utf8(ledger.description)},
        {t.registeredDateRow(), longDate(ledger.ledgerDate)},
        {t.editedDateRow(), longDate(ledger.modifiedDate)},
        {t.infoRemaining(), amount(ledger.payable())},
        {t.infoPaidTotal(), amount(ledger.paymentsSum())},
        {t.infoChequeSum(), amount(ledger.chequeSum())},
        {t.infoCashSum(), amount(ledger.cashSum())},
        {t.infoAtmSum(), amount(ledger.atmSum())},
        {t.infoCardTransferSum(), amount(ledger.cardSum())},
    };
}

}  // namespace ledger
