#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ledger_boxes.h"
#include "ledger_saver.h"
#include "model/ledger.h"

namespace ledger {

// What the book-account editor holds and decides, without a screen: the
// working copy of the account, its counter-party, and every change the
// editor's controls make to them. Nothing is stored before `save`, except
// the bills an older account kept only inside itself, which opening hands to
// "bill_db" (the stored account itself is left as it is).
class LedgerEditorState {
public:
    using CustomerPtr = std::shared_ptr<const model::User>;
    using LedgerPtr = std::shared_ptr<const model::Ledger>;

    // How a request to change the counter-party or the type ended.
    enum class Change { done, duplicate };
    // How a save ended; a failed write throws instead.
    enum class SaveOutcome { saved, noCounterParty, duplicate };

    // Opens the account as stored now (read again by id; the given one when
    // it is gone), or a new account of `type` ("customer" when none).
    // Throws nothing: a failed move of kept bills leaves those bills in the
    // working copy and is told by `openingError`. Saves credit the lines and
    // payments that name no operator yet to `operatorName`.
    LedgerEditorState(LedgerBoxes boxes, LedgerPtr oldLedger, std::optional<std::string> type,
                      std::string operatorName = {});

    // The failure of handing kept bills to "bill_db" at opening, if any.
    const std::exception_ptr& openingError() const { return openingError_; }

    bool isNew() const { return opened_ == nullptr; }
    const model::Ledger& working() const { return working_; }
    const CustomerPtr& counterParty() const { return counterParty_; }
    // The working copy's type, else the type the editor was opened with, else "customer".
    std::string ledgerType() const;
    bool isCost() const;

    // The lists the book part changes in place.
    std::vector<model::Purchase>& lines() { return *working_.purchases; }
    std::vector<model::Payment>& payments() { return *working_.payments; }
    std::vector<model::Bill>& bills() { return *working_.bills; }

    // When the account was opened; a new account is opened now.
    model::DateTime ledgerDate() const { return *working_.ledgerDate; }
    // When it was last saved; the current moment when never.
    model::DateTime modifiedDate() const;
    std::optional<model::DateTime> dueDate() const { return working_.dueDate; }
    void setDueDate(const model::DateTime& date) { working_.dueDate = date; }

    // A counter-party who already has another account of this type is
    // refused; none removes the counter-party and keeps the bills shown.
    // A new one brings its bills of this type in place of those shown.
    Change setCounterParty(const CustomerPtr& customer);
    // The counter-party's bills of the new type replace those shown; refused
    // when the counter-party already has another account of that type.
    Change setType(const std::string& type);

    // Picked wares: a ware already among the lines adds to the first line of its name.
    void addPickedLines(const std::vector<model::Purchase>& picked);
    void addPayment(model::Payment payment);
    // A bill the bill editor saved for this account. It joins the bills
    // (in place of the one of its id, when shown) unless it belongs to
    // another counter-party or to the other kind of account: false then.
    bool addBill(model::Bill bill);

    // Whether leaving would lose anything: a new account with an item or a
    // counter-party; a stored one whose items, due day or counter-party
    // differ from the account as opened.
    bool didUpdateData() const;

    // Moves the stock and stores the account (see LedgerSaver); from then on
    // the editor works on the account as stored. Throws the store's error.
    SaveOutcome save();
    const LedgerPtr& opened() const { return opened_; }

private:
    bool hasDuplicate(const CustomerPtr& customer, const std::string& type) const;
    void loadCustomerBills();

    LedgerBoxes boxes_;
    LedgerPtr opened_;
    std::optional<std::string> routeType_;
    std::string operatorName_;
    model::Ledger working_;
    CustomerPtr counterParty_;
    std::exception_ptr openingError_;
};

}  // namespace ledger
