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

// How an account stands: settled at 0, the shop owes below 0 (creditor), the
// counter-party owes above 0.
enum class Standing { settled, creditor, owing };
Standing standingOf(double payable);

// One row of the book-account list. A row the filter hides keeps its place,
// and so its number; it shows nothing.
struct LedgerRow {
    LedgerSearch::LedgerPtr ledger;
    double payable = 0;
    bool shown = true;
};

// The book accounts of one list, with each account's payable worked out once
// when the list is made, so neither a keystroke nor a painted row sums an
// account's lines again.
class LedgerRows {
public:
    explicit LedgerRows(std::vector<LedgerSearch::LedgerPtr> ledgers);

    // The accounts of `type` whose names hold the search, in the order of the
    // sort label (see `LedgerSearch`); those the filter does not pass are
    // kept as hidden rows.
    std::vector<LedgerRow> rows(const QString& search, const QString& sortLabel, const QString& type,
                                const app::FilterProvider& filter) const;

    std::size_t size() const { return payables_.size(); }

private:
    LedgerSearch search_;
    std::unordered_map<const model::Ledger*, double> payables_;
};

// The details of one account, as the side panel and the dialog show them.
QList<QPair<QString, QString>> ledgerInfoRows(const model::Ledger& ledger);

}  // namespace ledger
