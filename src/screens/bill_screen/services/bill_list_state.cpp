/*
 * Keeps the selection and the opened rows in step with taps and with the box. A tap changes one or
 * the other, and refresh and forget then clear out bills that are gone.
 */
#include "bill_list_state.h"

namespace bill {

const std::string& idOf(const model::Bill& bill) {
    // Static, because callers get a reference that must outlast the call.
    static const std::string none;
    return bill.billId ? *bill.billId : none;
}

BillTap BillListState::tap(const BillPtr& bill, bool narrow) {
    if (narrow && !picker_) {
        toggleExpanded(idOf(*bill));
        return BillTap::toggled;
    }
    selected_ = bill;
    return picker_ ? BillTap::picked : BillTap::selected;
}

void BillListState::toggleExpanded(const std::string& id) {
    // erase gives 0 when the row was not open, and only then is it opened.
    if (!expanded_.erase(id)) expanded_.insert(id);
}

bool BillListState::isSelected(const std::string& id) const { return selected_ && idOf(*selected_) == id; }

bool BillListState::refresh(const std::function<BillPtr(const std::string& id)>& storedById) {
    std::erase_if(expanded_, [&](const std::string& id) { return !storedById(id); });
    if (!selected_) return false;
    selected_ = storedById(idOf(*selected_));
    return !selected_;
}

void BillListState::forget(const std::string& id) {
    expanded_.erase(id);
    if (isSelected(id)) selected_.reset();
}

}  // namespace bill
