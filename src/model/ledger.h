#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bill.h"
#include "cash.h"
#include "cheque.h"
#include "dorv/dorv_object.h"
#include "json_fields.h"
#include "lean_optional.h"
#include "number.h"
#include "payment.h"
#include "purchase.h"
#include "record_adapter.h"
#include "user.h"

namespace model {

// One entry of a book account's combined list.
using LedgerEntry = std::variant<Purchase, Payment, Bill>;

// A book account: the shop's running account with one counter-party, made
// of loose lines, payments on the account and the counter-party's bills.
// Kept in "credit_db" under `ledgerId`.
struct Ledger : dorv::DorvObject {
    static constexpr const char* kTypeName = "Ledger";

    Ledger() = default;
    explicit Ledger(FieldsUnset) : customer(std::nullopt) {}

    Shared<User> customer = User::getDefaultUser();  // required
    std::optional<std::vector<Purchase>> purchases = std::vector<Purchase>{};
    // Older accounts kept cheques and cash apart from their payments;
    // reading an account moves them into `payments`.
    LeanList<Cheque> cheques = std::vector<Cheque>{};
    LeanList<Cash> cashes = std::vector<Cash>{};
    std::optional<std::vector<Bill>> bills = std::vector<Bill>{};  // copies of the counter-party's bills
    Packed<DateTime> ledgerDate;                                   // required: opened
    std::optional<std::string> ledgerId;                           // required: the box key
    Packed<DateTime> dueDate;
    std::optional<std::string> description = "";
    Packed<Number> discount;  // counted in no sum
    Packed<DateTime> modifiedDate;
    std::optional<std::vector<Payment>> payments = std::vector<Payment>{};
    Apart<User> user;                                              // usually none
    std::optional<std::string> type;  // "customer" (also when none) or "supplier"
    std::optional<std::string> title;
    std::optional<std::string> balance;
    std::optional<bool> isChecked = false;
    std::optional<bool> isDone = false;

    // Sums over the account's own lines and payments and its bills,
    // computed anew at every call; a missing list counts as empty.
    Number cashSum() const;
    Number chequeSum() const;
    Number cardSum() const;
    Number atmSum() const;
    // Cash, card, atm and cheque; discounts and other methods are not payments.
    Number paymentsSum() const;
    // Gross: price times quantity, before discount and tax.
    Number purchasesSum() const;
    Number discountSum() const;
    Number taxSum() const;
    // What the counter-party still owes, taxes included, as its bills say.
    Number payable() const;
    Number billsPurchaseSum() const;
    Number billsCashSum() const;
    Number billsChequeSum() const;
    Number billsCardSum() const;
    Number billsAtmSum() const;
    Number billsDiscountSum() const;
    Number billsTaxSum() const;
    // Every own payment, whatever its method.
    Number ledgerPaymentsSum() const;
    // The own lines less discount plus tax.
    Number ledgerPurchasesSum() const;

    // The own lines, then the own payments, then the bills.
    std::vector<LedgerEntry> allList() const;
    // The own payments, then each bill's payments in bill order.
    std::vector<Payment> allPayments() const;
    std::vector<Payment> ledgerCashPayments() const;
    std::vector<Payment> ledgerAtmPayments() const;
    std::vector<Payment> ledgerChequePayments() const;
    std::string customerFullName() const;

    // A copy to edit. Records are values, so the copy shares nothing with
    // this account: changing its lines, bills, payments or counter-party
    // never reaches the account it was made from, nor its box.
    Ledger copyWith() const { return *this; }

    Json toMap() const;
    std::string toJson() const;
    static Ledger fromMap(JsonView map);
    static Ledger fromJson(const std::string& text);

    void writeStored(dorv::BinaryWriter& writer) const;
    static Ledger readStored(dorv::BinaryReader& reader);

private:
    void adoptOlderEntries();
};

class LedgerAdapter final : public RecordAdapter<Ledger> {
public:
    LedgerAdapter() : RecordAdapter(7) {}
};

}  // namespace model
