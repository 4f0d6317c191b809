/*
 * Decides whether the book-account list shows an account. The ranges are checked first, then the
 * sign of the payable against the chosen buttons; both must pass, and with no button set nothing
 * does.
 */
#include "filter_provider.h"

#include "common/balance.h"

namespace app {

namespace {

bool strictlyInside(const dorv::DateTime& moment, const Bounds<dorv::DateTime>& range) {
    return moment.micros > range.lower.micros && moment.micros < range.upper.micros;
}

}  // namespace

bool FilterProvider::compareData(const std::optional<dorv::DateTime>& dueDate, double payableAmount,
                                 const dorv::DateTime& ledgerDate) const {
    if (!dataFilter1(dueDate, payableAmount, ledgerDate)) return false;
    // Judged as the list shows it, so an account whose payable shows as ۰ is
    // settled whatever remainder its sums leave.
    const common::Balance balance = common::balanceOf(payableAmount);
    return (buttonLogic.unsettled && balance == common::Balance::owed) ||
           (buttonLogic.settled && balance == common::Balance::settled) ||
           (buttonLogic.creditor && balance == common::Balance::overpaid) || buttonLogic.showAll;
}

bool FilterProvider::dataFilter1(const std::optional<dorv::DateTime>& dueDate, double payableAmount,
                                 const dorv::DateTime& ledgerDate) const {
    const bool datePasses = !date || strictlyInside(ledgerDate, *date);
    // With both a range and a due date, the date must lie strictly inside. Otherwise an account
    // with a due date passes, and one without passes only while the due filter is off.
    const bool duePasses = (due && dueDate) ? strictlyInside(*dueDate, *due) : (dueDate || !dueFilterOn);
    const double tenth = payableAmount / 10;
    // Bounds are in tenths: a payable of 5000 is compared as 500, so a range of 100 to 500 still
    // lets it in.
    const bool payablePasses = !payable || (tenth >= payable->lower && tenth <= payable->upper);
    return datePasses && duePasses && payablePasses;
}

void FilterProvider::cleanFilterProvider() {
    payable.reset();
    date.reset();
    due.reset();
    dueFilterOn = false;
    dateFilterOn = false;
    buttonLogic = kAnyPayable;
}

}  // namespace app
