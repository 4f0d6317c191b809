#pragma once

#include <QDate>
#include <memory>
#include <vector>

#include "app/provider/filter_provider.h"
#include "model/ledger.h"

namespace ledger {

// What the book-account filter dialog shows and edits, apart from its
// widgets: the spans it offers, worked out from the stored accounts, and the
// choice the user made, which `apply` hands to the list's filter.
//
// A date span holds whole days: `from` is the first moment of its first day
// and `to` the last moment of its last day, so the filter, which keeps its
// bounds outside the span, lets every moment of both days through.
struct LedgerFilter {
    using LedgerPtr = std::shared_ptr<const model::Ledger>;

    static constexpr int kDivisions = 20;
    static constexpr int64_t kDayMicros = 86'400'000'000;
    // With this many accounts or fewer the spans are not worked out.
    static constexpr std::size_t kFewAccounts = 2;

    // The spans offered by the accounts, in box order (`getData`). Balances
    // are tenths of each account's payable, taxes included, as the list
    // tests them. `now` is taken once by the caller.
    static LedgerFilter fromLedgers(const std::vector<LedgerPtr>& ledgers, dorv::DateTime now);

    // The filter the list holds now wins over the worked-out spans
    // (`replaceOldFilters`); a date span whose switch was off is shown as
    // worked out.
    void takeStored(const app::FilterProvider& stored);
    // Writes the choice into the filter. The amount bounds are written only
    // when the user moved the slider now or before; otherwise the filter
    // has none, so no account is hidden by amounts the user never chose.
    void apply(app::FilterProvider& filter) const;

    // A span of days picked in a date-range picker, both days included.
    void pickCreated(QDate first, QDate last) { created = wholeDays(first, last); }
    void pickSettle(QDate first, QDate last) { settle = wholeDays(first, last); }
    void movePayable(double lower, double upper);

    static app::Bounds<dorv::DateTime> wholeDays(QDate first, QDate last);

    double lowest = 0;
    double highest = 100;
    double step = 20;
    app::Bounds<dorv::DateTime> created{};
    app::Bounds<dorv::DateTime> settle{};
    bool createdOn = false;
    bool settleOn = false;
    app::ButtonLogic buttonLogic = app::FilterProvider::kAnyPayable;
    app::Bounds<double> payableValues{0, 100};
    bool payableChosen = false;  // moved here, or taken from the stored filter
};

}  // namespace ledger
