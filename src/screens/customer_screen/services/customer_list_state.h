#pragma once

#include <functional>
#include <string>

#include "prepared_customers.h"

namespace customer {

// What the customer list is doing: browsing (no key, nothing selected),
// picking (opened with a key, nothing selected) or selecting (customers
// selected, with or without a key).
enum class ListMode { browsing, picking, selecting };

// What a tap on a row came to.
enum class TapOutcome { selectionChanged, shown, picked };

// The list's selection and shown customer, and how taps, long presses and
// going back change them. Customers are told apart by their id.
class CustomerListState {
public:
    explicit CustomerListState(bool picker) : picker_(picker) {}

    ListMode mode() const;
    bool isPicker() const { return picker_; }

    // While customers are selected a tap toggles the customer; otherwise it
    // shows the customer (browsing) or picks it (picking).
    TapOutcome tap(const CustomerPtr& customer);
    // Adds the customer to the selection unless it is in it already.
    void longPress(const CustomerPtr& customer);
    // True when going back only emptied the selection: the list stays.
    bool back();
    void clearSelection() { selection_.clear(); }
    void clearShown() { shown_.reset(); }

    // Selected, or shown in the side panel.
    bool isMarked(const model::User& customer) const;
    bool isSelected(const std::string& id) const;
    const Customers& selection() const { return selection_; }
    const CustomerPtr& shown() const { return shown_; }

    // After a change of the box: each kept customer as stored now, and
    // those gone dropped (the shown one too). True when the shown one went.
    bool refresh(const std::function<CustomerPtr(const std::string& id)>& storedById);

private:
    bool picker_;
    Customers selection_;
    CustomerPtr shown_;
};

}  // namespace customer
