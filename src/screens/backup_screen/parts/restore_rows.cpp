/*
 * Turns a stored record into the title and two lines of its preview card, in the current interface
 * language. restoreRow picks the labels and fields by kind, and the small helpers format dates and
 * amounts. Nothing is cached, so a call after a language change gives the new texts.
 */
#include "restore_rows.h"

#include "common/number_format.h"
#include "app/l10n/shown_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "screens/backup_screen/restore_texts.h"

namespace backup {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// A record without a date reads as "not set". The record's own UTC flag goes along with the date,
// so that the conversion knows which clock it was written in.
QString dateOrUnknown(const services::RecordRow& row) {
    return row.date ? dateWithTime(model::DateTime{*row.date, row.dateInUtc}) : app::AppLocalizations::current().notSet();
}

// Amounts come with Persian digits; the page's language writes its own.
QString amount(double value) { return app::shownDigits(common::addSeparator(value)); }

}  // namespace

QString dateWithTime(const model::DateTime& date) {
    return app::shownDigits(common::DateTimeFormatter::formatDate(common::toQDateTime(date), true));
}

// Which RecordRow fields count depends on the kind: customers show detail as the phone and no
// amount, the other tabs show amount and leave detail out.
RestoreRow restoreRow(RestoreKind kind, const services::RecordRow& row) {
    const app::AppLocalizations& texts = app::AppLocalizations::current();
    switch (kind) {
        case RestoreKind::wares:
            return {text(row.title), texts.salePriceLabel() + amount(row.amount), texts.lastEditLabel() + dateOrUnknown(row)};
        case RestoreKind::customers:
            return {text(row.title), texts.phoneLabel() + app::shownDigits(text(row.detail)),
                    texts.lastEditLabel() + dateOrUnknown(row)};
        case RestoreKind::bills:
            // Only a title marked as a number gets the interface's digits; any other title is
            // shown as it is stored.
            return {texts.billRowNumber() + (row.numbered ? app::shownDigits(text(row.title)) : text(row.title)),
                    texts.dateLabel() + dateOrUnknown(row), texts.amountLabel() + amount(row.amount)};
        case RestoreKind::ledgers:
            return {texts.accountLabel() + text(row.title), texts.dateLabel() + dateOrUnknown(row),
                    texts.payableLabel() + amount(row.amount)};
        case RestoreKind::expenses:
            return {texts.descriptionLabel() + text(row.title), texts.dateLabel() + dateOrUnknown(row),
                    texts.amountLabel() + amount(row.amount)};
        case RestoreKind::notes: break;  // no tab shows them
    }
    // Reached for notes, whose card is three empty texts.
    return {};
}

}  // namespace backup
