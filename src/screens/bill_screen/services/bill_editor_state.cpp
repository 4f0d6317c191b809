/*
 * Builds the editor's working copy of a bill, either a blank one or one filled from an opened
 * bill, and turns it back into a record for comparing and saving. The constructor keeps the JSON
 * form of an opened bill, and asksOnLeave compares the present form with it. Both that check and
 * save go through bill(), so what is compared is built as what is stored.
 */
#include "bill_editor_state.h"

#include <cmath>

#include "screens/bill_screen/shared/services/bill_tools.h"
#include "chosen_lines.h"
#include "model/uuid.h"

namespace bill {

BillEditorState::BillEditorState(const Opening& opening, int64_t nextNumber, const model::DateTime& now)
    : oldBill_(BillTools::copyToNewBill(opening.oldBill)),
      number_(nextNumber),
      billDate_(now),
      modifiedDate_(now),
      deliveryDate_(now),
      type_(opening.type.value_or("sale")),
      newId_(model::Uuid::v1()),
      fromBookAccount_(opening.fromBookAccount),
      customerFixed_(!oldBill_ && opening.fromBookAccount && opening.oldCustomer) {
    if (!oldBill_) {
        customer_ = opening.oldCustomer;
        return;
    }
    const model::Bill& old = *oldBill_;
    lines_ = old.purchases.value_or(Lines{});
    payments_ = old.payments.value_or(Payments{});
    // An opened bill without a number gets -1 here, not the next free number.
    number_ = old.billNumber.value_or(-1);
    if (old.customer) customer_ = std::make_shared<const model::User>(*old.customer);
    if (old.billDate) billDate_ = *old.billDate;
    if (old.modifiedDate) modifiedDate_ = *old.modifiedDate;
    if (old.deliveryDate) deliveryDate_ = *old.deliveryDate;
    dueDate_ = old.dueDate;
    type_ = old.type.value_or("sale");
    description_ = old.description.value_or("");
    // Must come last, as the form is made from the fields set above.
    openedForm_ = formOf(bill(modifiedDate_));
}

// Halves go away from zero, so 12.5 becomes 13.
void BillEditorState::setTypedNumber(double typed) { number_ = std::llround(typed); }

void BillEditorState::setType(std::string type, double saleTax) {
    type_ = std::move(type);
    const bool cost = isCost();
    for (model::Purchase& line : lines_) {
        // Lines already on this side keep their own tax; only those that cross over get 0 or
        // `saleTax`.
        if (line.isCost.value_or(false) == cost) continue;
        line.isCost = cost;
        line.tax = cost ? model::Number(0) : model::Number(saleTax);
    }
}

void BillEditorState::mergeLines(const Lines& picked) {
    ChosenLines(&lines_).merge(picked);
}

model::Bill BillEditorState::bill(const model::DateTime& now) const {
    model::Bill bill;
    bill.purchases = lines_;
    bill.payments = payments_;
    bill.customer = customer_ ? *customer_ : model::User{};
    bill.billNumber = number_;
    bill.billDate = billDate_;
    bill.dueDate = dueDate_;
    bill.deliveryDate = deliveryDate_;
    bill.modifiedDate = now;
    bill.type = type_;
    bill.description = description_;
    // newId_ is made once, so trying a failed save again writes under the same id.
    bill.billId = oldBill_ && oldBill_->billId ? *oldBill_->billId : newId_;
    return bill;
}

std::optional<std::string> BillEditorState::formOf(const model::Bill& bill) {
    try {
        return bill.toJson();
    } catch (const std::exception&) {
        return std::nullopt;  // a record with a part missing, which leaving asks about
    }
}

bool BillEditorState::asksOnLeave() const {
    if (!isOpened()) return customer_ || !lines_.empty() || !payments_.empty();
    // Built with the kept modified date, since the present time would make an untouched bill look
    // changed. If either form cannot be made, leaving asks.
    const std::optional<std::string> now = formOf(bill(modifiedDate_));
    return !now || !openedForm_ || *now != *openedForm_;
}

std::optional<BillSaveResult> BillEditorState::save(BillSaver& saver, const model::DateTime& now) {
    if (saved_) return saved_;
    if (!customer_) return std::nullopt;
    // A throw leaves saved_ empty, which is what lets a later call try again.
    saved_ = saver.save(bill(now), oldBill_);
    return saved_;
}

}  // namespace bill
