#pragma once

#include <optional>

#include "button_logic.h"
#include "dorv/date_time.h"
#include "state_holder.h"

namespace app {

// Both bounds of a filter range. A range is set whole or not at all, so a
// filter never holds a lower bound without its upper one.
template <class T>
struct Bounds {
    T lower;
    T upper;
};

// The filter of the book-account list. The filter dialog writes the fields
// and closes; the list asks `compareData` for each account and clears the
// filter when it is left. Nothing here reports a change: the list rebuilds
// when the dialog closes.
class FilterProvider final : public StateHolder {
    Q_OBJECT

public:
    using StateHolder::StateHolder;

    static constexpr ButtonLogic kAnyPayable = ButtonLogic::setVal(false, false, false, true);

    // Bounds of an account's payable divided by 10, both included: the
    // dialog builds its slider from the payables divided by 10.
    std::optional<Bounds<double>> payable;
    // Bounds of the account's date and of its due date, both excluded.
    std::optional<Bounds<dorv::DateTime>> date;
    std::optional<Bounds<dorv::DateTime>> due;
    // With the due filter on, an account without a due date never passes.
    bool dueFilterOn = false;
    // Kept for the dialog; the filtering itself does not read it.
    bool dateFilterOn = false;
    ButtonLogic buttonLogic = kAnyPayable;

    // True when the account passes the ranges and one of the chosen payable signs.
    bool compareData(const std::optional<dorv::DateTime>& dueDate, double payableAmount,
                     const dorv::DateTime& ledgerDate) const;
    // True when the account passes the date, due date and payable ranges.
    bool dataFilter1(const std::optional<dorv::DateTime>& dueDate, double payableAmount,
                     const dorv::DateTime& ledgerDate) const;
    // Back to the filter that lets every account through; reports nothing.
    void cleanFilterProvider();
};

}  // namespace app
