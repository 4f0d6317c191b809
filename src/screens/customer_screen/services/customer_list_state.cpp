/*
 * Keeps the selection and the shown customer, and decides what each gesture means. A non-empty
 * selection comes before everything else: it sets the mode and turns taps into toggles, and once
 * the last customer is toggled off, taps show or pick again.
 */
#include "customer_list_state.h"

#include <algorithm>

namespace customer {

namespace {

const std::string& idOf(const model::User& customer) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return customer.userId ? *customer.userId : none;
}

}  // namespace

ListMode CustomerListState::mode() const {
    if (!selection_.empty()) return ListMode::selecting;
    return picker_ ? ListMode::picking : ListMode::browsing;
}

bool CustomerListState::isSelected(const std::string& id) const {
    return std::any_of(selection_.begin(), selection_.end(), [&](const CustomerPtr& c) { return idOf(*c) == id; });
}

bool CustomerListState::isMarked(const model::User& customer) const {
    return isSelected(idOf(customer)) || (shown_ && idOf(*shown_) == idOf(customer));
}

TapOutcome CustomerListState::tap(const CustomerPtr& customer) {
    if (!selection_.empty()) {
        const std::string& id = idOf(*customer);
        if (isSelected(id))
            std::erase_if(selection_, [&](const CustomerPtr& c) { return idOf(*c) == id; });
        else
            selection_.push_back(customer);
        return TapOutcome::selectionChanged;
    }
    // Picking changes nothing here; the caller acts on the outcome.
    if (picker_) return TapOutcome::picked;
    shown_ = customer;
    return TapOutcome::shown;
}

void CustomerListState::longPress(const CustomerPtr& customer) {
    // Without this check a second long press would list the customer twice and raise the count.
    if (!isSelected(idOf(*customer))) selection_.push_back(customer);
}

bool CustomerListState::back() {
    if (selection_.empty()) return false;
    selection_.clear();
    return true;
}

// `storedById` must return null for a customer that is gone. The selection keeps its order. False
// also means that no customer was shown before the call.
bool CustomerListState::refresh(const std::function<CustomerPtr(const std::string& id)>& storedById) {
    Customers kept;
    for (const auto& c : selection_)
        if (auto now = storedById(idOf(*c))) kept.push_back(std::move(now));
    selection_ = std::move(kept);
    if (!shown_) return false;
    shown_ = storedById(idOf(*shown_));
    return !shown_;
}

}  // namespace customer
