#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ledger_search.h"

namespace app {
class FilterProvider;
}

namespace ledger {

// The book-account types, as stored; an account without one is a customer's.
inline const QString kCustomerType = QStringLiteral("customer");
inline const QString kSupplierType = QStringLiteral("supplier");

// How an account stands, judged as its payable is shown: settled at ۰, the shop owes
// below 0 (creditor), the counter-party owes above 0.
enum class Standing { settled, creditor, owing };
Standing standingOf(double payable);

// One row of the book-account list. A row the filter hides keeps its place,
// and so its number; it shows nothing.
struct LedgerRow {
    LedgerSearch::LedgerPtr ledger;
    bool shown = true;
};

// The book accounts of one list. An account's payable is summed when it is
// first wanted (a painted row, or a filter on the payable) and kept, so
// neither a keystroke nor a repaint sums an account's lines twice, and a list
// without such a filter sums only the rows it paints.
class LedgerRows {
public:
    // `previous`, the list this one replaces, hands over the payables of the
    // accounts that are still the same records, so a list made again after a
    // change sums only the accounts that changed. It must still be alive.
    explicit LedgerRows(std::vector<LedgerSearch::LedgerPtr> ledgers, const LedgerRows* previous = nullptr);

    // The accounts of `type` whose names hold the search, in the order of the
    // sort label (see `LedgerSearch`); those the filter does not pass are
    // kept as hidden rows.
    std::vector<LedgerRow> rows(const QString& search, const QString& sortLabel, const QString& type,
                                const app::FilterProvider& filter) const;

    // The account's payable, taxes included; the account must be of this list.
    double payableOf(const model::Ledger& ledger) const;

    std::size_t size() const { return search_.size(); }

private:
    LedgerSearch search_;
    mutable std::unordered_map<const model::Ledger*, double> payables_;
};

// The details of one account, as the side panel and the dialog show them.
QList<QPair<QString, QString>> ledgerInfoRows(const model::Ledger& ledger);

}  // namespace ledger
