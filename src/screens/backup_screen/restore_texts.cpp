/*
 * Gives the restore page its names for the record kinds and a summary of a plan's counts, both
 * looked up in the current language at each call. planSummary names its lines through kindLabel,
 * so tab and summary use the same words.
 */
#include "restore_texts.h"

#include <QStringList>

#include "app/l10n/shown_digits.h"

namespace backup::restore_texts {

QString kindLabel(RestoreKind kind) {
    switch (kind) {
        case RestoreKind::wares: return app::AppLocalizations::current().wares();
        case RestoreKind::customers: return app::AppLocalizations::current().kindCustomers();
        case RestoreKind::bills: return app::AppLocalizations::current().restoreBills();
        case RestoreKind::ledgers: return app::AppLocalizations::current().restoreLedgers();
        case RestoreKind::expenses: return app::AppLocalizations::current().miscellaneous();
        case RestoreKind::notes: return app::AppLocalizations::current().reminders();
    }
    // Only a value outside the enumerators gets here; it is given the general word for items.
    return app::AppLocalizations::current().restoreItems();
}

QString planSummary(const RestorePlan& plan) {
    QStringList lines;
    for (std::size_t i = 0; i < kRestoreKinds; ++i) {
        const auto& counts = plan.kinds[i];
        // A kind with nothing to write gets no line, so a plan without any choice gives an empty
        // text. Two added and one replaced ware with zero customers give a single line, the
        // wares'.
        if (counts.added + counts.replaced == 0) continue;
        const QString line = app::AppLocalizations::current().restorePlanLine()
                                 .arg(kindLabel(RestoreKind(i)))
                                 .arg(counts.added)
                                 .arg(counts.replaced);
        lines << app::shownDigits(line);
    }
    return lines.join(u'\n');
}

}  // namespace backup::restore_texts
