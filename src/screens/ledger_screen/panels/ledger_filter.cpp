/*
 * Works out the spans the filter dialog offers and carries the user's choice to and from the
 * list's filter. fromLedgers gives the starting spans, takeStored lays the held filter over them,
 * and apply writes the result back. Date spans include both ends here but are stored one
 * microsecond wider on each side, so takeStored and apply must shift by the same amount in
 * opposite directions.
 */
#include "ledger_filter.h"

#include <QDateTime>
#include <algorithm>

#include "common/time/record_date.h"

namespace ledger {

namespace {

using app::Bounds;
using dorv::DateTime;

DateTime shifted(DateTime moment, int64_t micros) {
    moment.micros += micros;
    return moment;
}

// From a day before the earliest moment to a day after the latest.
Bounds<DateTime> around(const std::vector<DateTime>& moments) {
    // The iterators are dereferenced unchecked, so the list must not be empty.
    const auto [earliest, latest] = std::minmax_element(
        moments.begin(), moments.end(), [](const DateTime& a, const DateTime& b) { return a.micros < b.micros; });
    return {shifted(*earliest, -LedgerFilter::kDayMicros), shifted(*latest, LedgerFilter::kDayMicros)};
}

}  // namespace

// Days in the wrong order are swapped. The end is the midnight after the last day less one
// microsecond: the 3rd to the 5th runs from the 3rd 00:00 to the 5th 23:59:59.999999.
Bounds<DateTime> LedgerFilter::wholeDays(QDate first, QDate last) {
    if (last < first) std::swap(first, last);
    const DateTime start = common::toRecordDate(QDateTime(first, QTime(0, 0)));
    const DateTime nextDay = common::toRecordDate(QDateTime(last.addDays(1), QTime(0, 0)));
    return {start, shifted(nextDay, -1)};
}

LedgerFilter LedgerFilter::fromLedgers(const std::vector<LedgerPtr>& ledgers, DateTime now) {
    LedgerFilter filter;
    const Bounds<DateTime> lastDays{shifted(now, -5 * kDayMicros), now};
    filter.created = lastDays;
    filter.settle = lastDays;
    if (ledgers.size() > kFewAccounts) {
        std::vector<double> balances;
        std::vector<DateTime> createdDates, settleDates;
        for (const auto& ledger : ledgers) {
            balances.push_back(ledger->payable().toDouble() / 10);
            // An account with no creation date counts as made now. One with no due date is
            // skipped, and if none has one the settle span stays at the last five days.
            createdDates.push_back(ledger->ledgerDate.value_or(now));
            if (ledger->dueDate) settleDates.push_back(*ledger->dueDate);
        }
        const auto [low, high] = std::minmax_element(balances.begin(), balances.end());
        filter.lowest = *low;
        // Balances from 100 to 500 give a step of 400 / 20 = 20.
        filter.highest = *high;
        // Equal balances leave a span of no width; a step of 0 would give no ticks to walk.
        filter.step = filter.highest > filter.lowest ? (filter.highest - filter.lowest) / kDivisions : 1;
        filter.created = around(createdDates);
        if (!settleDates.empty()) filter.settle = around(settleDates);
    }
    filter.payableValues = {filter.lowest, filter.highest};
    return filter;
}

void LedgerFilter::takeStored(const app::FilterProvider& stored) {
    // The filter keeps its date bounds just outside the chosen span.
    if (stored.date) created = {shifted(stored.date->lower, 1), shifted(stored.date->upper, -1)};
    settleOn = stored.dueFilterOn;
    createdOn = stored.dateFilterOn;
    buttonLogic = stored.buttonLogic;
    if (stored.due) settle = {shifted(stored.due->lower, 1), shifted(stored.due->upper, -1)};
    if (stored.payable) {
        payableValues = *stored.payable;
        payableChosen = true;
    }
}

void LedgerFilter::movePayable(double lower, double upper) {
    // Ends given in the wrong order are put right, so lower never exceeds upper.
    payableValues = {std::min(lower, upper), std::max(lower, upper)};
    payableChosen = true;
}

void LedgerFilter::apply(app::FilterProvider& filter) const {
    const auto outside = [](const Bounds<DateTime>& span) {
        return Bounds<DateTime>{shifted(span.lower, -1), shifted(span.upper, 1)};
    };
    // A span whose switch is off is stored as none, so its days are not kept for the next opening.
    filter.due = settleOn ? std::optional(outside(settle)) : std::nullopt;
    filter.date = createdOn ? std::optional(outside(created)) : std::nullopt;
    filter.payable = payableChosen ? std::optional(payableValues) : std::nullopt;
    filter.dueFilterOn = settleOn;
    filter.dateFilterOn = createdOn;
    filter.buttonLogic = buttonLogic;
}

}  // namespace ledger
