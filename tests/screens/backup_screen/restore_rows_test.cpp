/*
 * Builds one restore row for each tab from a small sample document, first under an English and
 * then under a Persian locale, and scans the row texts for digits. The locale is set before the
 * records and rows are made, and no text may hold a digit of the other language. The price text
 * must also hold a digit of its own language.
 */
#include "screens/backup_screen/parts/restore_rows.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "app/l10n/app_localizations.h"
#include "restore_sample.h"

namespace {

// Digits sit in ten consecutive code points, so the zero alone gives the range: U+06F0 covers
// U+06F0 to U+06F9.
bool hasDigitOf(const QString& text, char16_t zero) {
    for (const QChar c : text)
        if (c.unicode() >= zero && c.unicode() <= zero + 9) return true;
    return false;
}

}  // namespace

// Every figure a row shows (amounts, numbers, dates, phones) is written in
// the page's own digits, never the other language's.
TEST(RestoreRows, EveryFigureIsInThePagesDigits) {
    using namespace restore_sample;
    const model::Bill bill = restore_sample::bill("b-1", 12, 3);
    struct Language {
        QLocale locale;
        char16_t shown;
        char16_t foreign;
    };
    for (const Language& language : {Language{QLocale(QLocale::English, QLocale::UnitedStates), u'0', u'\u06F0'},
                                     Language{QLocale(QLocale::Persian, QLocale::Iran), u'\u06F0', u'0'}}) {
        SCOPED_TRACE(language.locale.name().toStdString());
        app::AppLocalizations::setLocale(language.locale);
        model::DatabaseDorv d;
        d.wares = {ware("w-tea", "چای", 120000, 2)};
        d.customers = {customer("c-ali", "علی", "رضایی", 4)};
        d.bills = {bill};
        d.ledgers = {ledger("l-1", 4)};
        d.expenses = {{expense("e-rent", "اجاره", 30000000)}};
        std::vector<backup::RestoreRow> shown;
        // at(0) throws for a kind without rows, so the document needs a record for every tab.
        for (std::size_t i = 0; i < backup::kRestoreTabs; ++i)
            shown.push_back(backup::restoreRow(backup::RestoreKind(i), services::rowsOf(d, backup::RestoreKind(i)).at(0)));
        for (const backup::RestoreRow& row : shown)
            for (const QString& text : {row.title, row.first, row.second}) {
                SCOPED_TRACE(text.toStdString());
                EXPECT_FALSE(hasDigitOf(text, language.foreign));
            }
        // Without this check, rows that show no digits at all would pass.
        EXPECT_TRUE(hasDigitOf(shown[0].first, language.shown)) << "the ware's price is shown";
    }
    app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
}
