/*
 * Keeps an account under edit as two copies: opened_, the shared record it is compared with, and
 * working_, which the editor changes freely. Opening re-reads the record, fills in missing lists,
 * hands embedded bills to the bill box and then loads the counter-party's bills from there.
 * Changes of party or type are checked for a duplicate account before anything is touched. A save
 * passes both copies to LedgerSaver and then replaces them with what was stored, so the next
 * comparison starts from that record.
 */
#include "ledger_editor_state.h"

#include <QDateTime>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "ledger_tools.h"
#include "model/keyed_record.h"
#include "screens/bill_screen/shared/services/bill_boxes.h"

namespace ledger {

namespace {

// An account read from older data may lack a list; the editor's lists are always there.
void ensureLists(model::Ledger& ledger) {
    // The accessors and didUpdateData dereference these optionals unchecked, so this has to run
    // after every assignment of working_.
    if (!ledger.purchases) ledger.purchases.emplace();
    if (!ledger.payments) ledger.payments.emplace();
    if (!ledger.bills) ledger.bills.emplace();
}

// Compares in order and by content through toMap, so moving an item counts as a change. A missing
// stored list equals an empty one; otherwise the lists added by ensureLists would look like edits.
template <class Record>
bool sameItems(const std::vector<Record>& edited, const std::optional<std::vector<Record>>& stored) {
    static const std::vector<Record> kNone;
    const auto& before = stored ? *stored : kNone;
    return std::equal(edited.begin(), edited.end(), before.begin(), before.end(),
                      [](const Record& a, const Record& b) { return a.toMap() == b.toMap(); });
}

// Reduces a moment to its day in local time, so two times within one day compare equal. The
// division turns microseconds into the milliseconds Qt expects: 1,500,000 becomes 1,500.
std::optional<QDate> localDay(const std::optional<model::DateTime>& date) {
    if (!date) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(date->micros / 1000).date();
}

std::optional<std::string> userIdOf(const std::shared_ptr<const model::User>& user) {
    return user ? user->userId : std::nullopt;
}

}  // namespace

LedgerEditorState::LedgerEditorState(LedgerBoxes boxes, LedgerPtr oldLedger, std::optional<std::string> type,
                                     std::string operatorName)
    : boxes_(std::move(boxes)), routeType_(std::move(type)), operatorName_(std::move(operatorName)) {
    if (!oldLedger) {
        // With no type of its own, a new account makes ledgerType fall through to routeType_.
        working_.type.reset();
        working_.ledgerDate = model::now();
        ensureLists(working_);
        return;
    }
    // The key check comes first because the id is dereferenced for the lookup. When nothing is
    // found, the caller's copy is opened instead.
    LedgerPtr stored = model::usableAsKey(oldLedger->ledgerId) ? boxes_.ledgers.get(*oldLedger->ledgerId) : nullptr;
    opened_ = stored ? stored : oldLedger;
    working_ = opened_->copyWith();
    ensureLists(working_);
    if (!working_.ledgerDate) working_.ledgerDate = model::now();
    if (LedgerTools::hasCounterParty(working_.customer)) counterParty_ = std::make_shared<const model::User>(*working_.customer);
    try {
        // The move has to precede the load: loadCustomerBills clears the shown list and refills it
        // from the bill box, so bills not yet handed over would vanish from the working copy.
        LedgerTools::moveLedgerBillsToBillList(boxes_.bills, *working_.bills);
        loadCustomerBills();
    } catch (...) {
        // The bills it kept are then found nowhere else: the working copy
        // keeps them, so a save stores them again.
        openingError_ = std::current_exception();
    }
}

std::string LedgerEditorState::ledgerType() const {
    if (working_.type) return *working_.type;
    return routeType_.value_or("customer");
}

bool LedgerEditorState::isCost() const { return LedgerTools::isSupplier(ledgerType()); }

model::DateTime LedgerEditorState::modifiedDate() const { return working_.modifiedDate.value_or(model::now()); }

bool LedgerEditorState::hasDuplicate(const CustomerPtr& customer, const std::string& type) const {
    // The opened account's own id goes along with the query so that it can be told from another
    // account of the same party; a new account has none.
    const std::optional<std::string> own = opened_ ? opened_->ledgerId : std::nullopt;
    return LedgerTools::hasOtherLedger(bill::scanOf(boxes_.ledgers), customer->userId.value_or(""), type, own);
}

void LedgerEditorState::loadCustomerBills() {
    // Without a counter-party the shown bills stay as they are. With one, the list is replaced
    // even when nothing is found.
    if (!counterParty_) return;
    const auto found =
        LedgerTools::getUserBills(bill::scanOf(boxes_.bills), counterParty_->userId.value_or(""), ledgerType());
    auto& shown = bills();
    shown.clear();
    std::unordered_set<std::string> seen;
    // Keeps the first bill of each id and every bill without an id: ids 7, 7, none, none leave
    // three bills.
    for (const auto& bill : found)
        if (!bill->billId || seen.insert(*bill->billId).second) shown.push_back(*bill);
}

LedgerEditorState::Change LedgerEditorState::setCounterParty(const CustomerPtr& customer) {
    if (!customer) {
        counterParty_ = nullptr;
        return Change::done;
    }
    // A refusal returns before any assignment, so party and bills remain as they were.
    if (hasDuplicate(customer, ledgerType())) return Change::duplicate;
    counterParty_ = customer;
    loadCustomerBills();
    return Change::done;
}

LedgerEditorState::Change LedgerEditorState::setType(const std::string& type) {
    if (counterParty_ && hasDuplicate(counterParty_, type)) return Change::duplicate;
    // The type is set before the bills are loaded because loadCustomerBills asks ledgerType which
    // kind to fetch.
    working_.type = type;
    loadCustomerBills();
    return Change::done;
}

void LedgerEditorState::addPickedLines(const std::vector<model::Purchase>& picked) {
    LedgerTools::addPickedLines(lines(), picked);
}

void LedgerEditorState::addPayment(model::Payment payment) { payments().push_back(std::move(payment)); }

bool LedgerEditorState::addBill(model::Bill bill) {
    // Once a counter-party is chosen, a bill without a customer is refused as well; before that,
    // the customer is not checked.
    if (counterParty_ && (!bill.customer || bill.customer->userId != counterParty_->userId)) return false;
    // A "cost" bill fits only a supplier's account, and a bill of any other type only an account
    // that is not a supplier's.
    if ((bill.type == "cost") != isCost()) return false;
    auto& shown = bills();
    // A bill without an id has nothing to match on and is always appended, even beside another
    // without one.
    const auto same = bill.billId ? std::find_if(shown.begin(), shown.end(),
                                                 [&](const model::Bill& b) { return b.billId == bill.billId; })
                                  : shown.end();
    if (same == shown.end())
        shown.push_back(std::move(bill));
    else
        *same = std::move(bill);
    return true;
}

bool LedgerEditorState::didUpdateData() const {
    if (!opened_) return !working_.purchases->empty() || !working_.payments->empty() || !working_.bills->empty() ||
                         counterParty_ != nullptr;
    const model::Ledger& before = *opened_;
    // The stored party is put through the same hasCounterParty test as in the constructor, so a
    // customer that test rejects counts as none on both sides.
    const std::optional<std::string> storedParty =
        LedgerTools::hasCounterParty(before.customer) ? before.customer->userId : std::nullopt;
    return !sameItems(*working_.purchases, before.purchases) || !sameItems(*working_.payments, before.payments) ||
           !sameItems(*working_.bills, before.bills) || localDay(working_.dueDate) != localDay(before.dueDate) ||
           userIdOf(counterParty_) != storedParty || ledgerType() != before.type.value_or("customer");
}

LedgerEditorState::SaveOutcome LedgerEditorState::save() {
    if (!counterParty_) return SaveOutcome::noCounterParty;
    if (hasDuplicate(counterParty_, ledgerType())) return SaveOutcome::duplicate;
    // Works on a copy, so if the saver throws, working_ and opened_ are unchanged and the edits
    // can be saved again.
    model::Ledger edited = working_;
    edited.customer = *counterParty_;
    edited.type = ledgerType();
    const std::optional<model::Ledger> opened = opened_ ? std::optional(*opened_) : std::nullopt;
    const LedgerSaveResult result = LedgerSaver(boxes_, operatorName_).save(edited, opened);
    opened_ = result.ledger;
    // The stored record carries the id given by the saver, so a second save writes to the same
    // account instead of creating another.
    working_ = result.ledger->copyWith();
    ensureLists(working_);
    return SaveOutcome::saved;
}

}  // namespace ledger
