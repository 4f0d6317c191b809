#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bill_saver.h"
#include "model/bill.h"

namespace bill {

// What the bill editor holds while one bill is made or changed, and the
// rules it follows: the bill as it would be saved, when leaving asks, how
// picked lines merge, the number typed, the payable's band and the save.
// Works on copies: the opened bill is never changed, and nothing is written
// before a save.
class BillEditorState {
public:
    using Lines = std::vector<model::Purchase>;
    using Payments = std::vector<model::Payment>;

    struct Opening {
        const model::Bill* oldBill = nullptr;                // the stored bill to edit; none for a new one
        std::shared_ptr<const model::User> oldCustomer{};    // the counter-party of a new bill
        std::optional<std::string> type{};                   // of a new bill; none: "sale"
        bool fromBookAccount = false;                        // the caller hears the saved bill
    };

    // `nextNumber` numbers a new bill; `now` dates it.
    BillEditorState(const Opening& opening, int64_t nextNumber, const model::DateTime& now);

    bool isOpened() const { return oldBill_.has_value(); }
    bool isFromBookAccount() const { return fromBookAccount_; }
    // Whether the counter-party came with a new bill from a book account: it
    // can then be neither changed nor removed on narrow windows.
    bool isCustomerFixed() const { return customerFixed_; }

    Lines& lines() { return lines_; }
    const Lines& lines() const { return lines_; }
    Payments& payments() { return payments_; }
    const Payments& payments() const { return payments_; }

    const std::shared_ptr<const model::User>& customer() const { return customer_; }
    void setCustomer(std::shared_ptr<const model::User> customer) { customer_ = std::move(customer); }

    int64_t number() const { return number_; }
    // A typed number, rounded to the nearest whole one.
    void setTypedNumber(double typed);

    const std::string& type() const { return type_; }
    // The lines already on the bill take its pricing: on a purchase ("cost")
    // they are priced by their cost and carry no tax, on a sale by their sale
    // price with `saleTax`. Each line keeps both prices, so switching back
    // restores what it showed.
    void setType(std::string type, double saleTax = 0);
    bool isCost() const { return type_ == "cost"; }

    const model::DateTime& billDate() const { return billDate_; }
    void setBillDate(const model::DateTime& date) { billDate_ = date; }
    const model::DateTime& modifiedDate() const { return modifiedDate_; }
    const model::DateTime& deliveryDate() const { return deliveryDate_; }
    void setDeliveryDate(const model::DateTime& date) { deliveryDate_ = date; }
    const std::optional<model::DateTime>& dueDate() const { return dueDate_; }
    void setDueDate(const model::DateTime& date) { dueDate_ = date; }

    const std::string& description() const { return description_; }
    void setDescription(std::string text) { description_ = std::move(text); }

    // Lines handed back by the ware picker: each adds its quantity to the
    // first line of its ware's name, or is appended.
    void mergeLines(const Lines& picked);

    // The bill as it would be saved now, modified at `now`; a bill without a
    // counter-party carries an empty one.
    model::Bill bill(const model::DateTime& now) const;
    // A new bill with nothing on it leaves at once, and so does an opened
    // bill as it was opened; any other bill asks.
    bool asksOnLeave() const;

    // Stores the bill with its stock, as one commit. Refused (none, nothing
    // written) without a counter-party. Once a save succeeded, later calls
    // hand back that save and write nothing: quick taps store one bill. A
    // failed write throws, with nothing left behind, and may be tried again.
    std::optional<BillSaveResult> save(BillSaver& saver, const model::DateTime& now);
    bool isSaved() const { return saved_.has_value(); }

private:
    // The bill's JSON form, to compare; none when it cannot be made.
    static std::optional<std::string> formOf(const model::Bill& bill);

    std::optional<model::Bill> oldBill_;
    Lines lines_;
    Payments payments_;
    std::shared_ptr<const model::User> customer_;
    int64_t number_;
    model::DateTime billDate_;
    model::DateTime modifiedDate_;
    model::DateTime deliveryDate_;
    std::optional<model::DateTime> dueDate_;
    std::string type_;
    std::string description_;
    std::string newId_;
    bool fromBookAccount_;
    bool customerFixed_;
    std::optional<BillSaveResult> saved_;
    // The opened bill as this editor would save it untouched.
    std::optional<std::string> openedForm_;
};

}  // namespace bill
