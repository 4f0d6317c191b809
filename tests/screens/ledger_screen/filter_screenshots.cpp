/*
 * Saves pictures of the filter dialog in each screenshot language at a narrow and a wide window
 * size. One set of sample accounts serves all pictures, while the filter and the window are made
 * anew for each, so nothing chosen in one carries over to the next.
 */
#include <QApplication>

#include "app/l10n/app_localizations.h"
#include "app/provider/filter_provider.h"
#include "ledger_fixtures.h"
#include "screens/ledger_screen/panels/filter_screen.h"
#include "support/screenshot_kit.h"

// Renders the book-account filter dialog over a plain window: filter_screenshots DIR
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    screenshots::loadFonts();
    const QDir out = screenshots::outputFolder(argc, argv, "filter_screenshots");
    using namespace ledger_fixtures;
    std::vector<ledger::LedgerFilter::LedgerPtr> ledgers;
    // Large, negative and zero balances give the slider a wide range on both sides of zero.
    for (double payable : {52'000'000.0, -1'250'000.0, 3'400'000.0, 0.0}) {
        model::Ledger l = account("customer", {line("w", 1, {}, payable)}, "l" + std::to_string(ledgers.size()));
        // Created a week apart: 1, 8, 15 and 22 January.
        l.ledgerDate = day(2024, 1, 1 + 7 * int(ledgers.size()));
        // Only the positive balances get a due date: 1 April for the first account and 3 April for
        // the third.
        if (payable > 0) l.dueDate = day(2024, 4, 1 + int(ledgers.size()));
        ledgers.push_back(std::make_shared<const model::Ledger>(std::move(l)));
    }
    for (const auto& language : screenshots::kLanguages) {
        // Set before the dialog is built, so that its texts are made in this language.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English, QLocale::UnitedStates));
        for (const int width : {450, 1200}) {
            app::FilterProvider filter;
            filter.dateFilterOn = true;
            QWidget window;
            window.setLayoutDirection(language.direction);
            window.resize(width, 900);
            window.show();
            auto* dialog = new ledger::FilterScreen({.ledgers = ledgers, .filter = &filter, .currency = QStringLiteral("IRR")});
            dialog->open(&window);
            screenshots::settle(400);
            screenshots::save(window, out, QStringLiteral("filter-%1-%2").arg(language.tag).arg(width));
            // Dismissed and given time to close before the window and filter it uses go out of
            // scope.
            dialog->dismiss();
            screenshots::settle(300);
        }
    }
    return 0;
}
