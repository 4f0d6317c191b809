#pragma once

#include <optional>
#include <string>
#include <vector>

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

// A sale bill ("sale") or a purchase bill ("cost"): the counter-party, the
// lines and the payments. Kept in "bill_db" under `billId`; book accounts
// keep copies of their bills.
struct Bill : dorv::DorvObject {
    static constexpr const char* kTypeName = "Bill";

    Bill() = default;
    explicit Bill(FieldsUnset) : modifiedDate(std::nullopt), deliveryDate(std::nullopt) {}

    Shared<User> customer;         // required
    std::optional<std::vector<Purchase>> purchases = std::vector<Purchase>{};
    // Older bills kept cheques and cash apart from their payments; reading
    // a bill moves them into `payments`.
    LeanList<Cheque> billCheques = std::vector<Cheque>{};
    LeanList<Number> billCashes = std::vector<Number>{};
    Packed<Number> discount;       // counted in no total
    Packed<DateTime> billDate;     // required
    Packed<std::string> billId;
    Packed<int64_t> billNumber;
    Packed<DateTime> dueDate;
    Apart<std::string> description;    // usually none
    Packed<DateTime> modifiedDate = now();
    std::optional<std::vector<Payment>> payments = std::vector<Payment>{};
    Apart<std::string> inUseId;    // usually none
    Apart<User> user;              // usually none
    Shared<std::string> type;      // "sale" or "cost"
    Packed<DateTime> deliveryDate = now();
    std::optional<bool> isChecked = false;
    std::optional<bool> isDone = false;

    // Totals, computed anew at every call; a missing list counts as empty.
    Number purchasesSum() const;
    Number cashSum() const;
    Number chequeSum() const;
    Number cardSum() const;
    Number atmSum() const;
    // Cash, card, atm and cheque; discounts and other methods are not payments.
    Number paymentsSum() const;
    // The payments made by the method "discount".
    Number billDiscount() const;
    // The discount payments and the lines' discounts.
    Number discountSum() const;
    Number taxSum() const;
    Number payable() const;

    // Payments of every method but "discount".
    std::vector<Payment> realPayments() const;
    std::vector<Payment> cashPayments() const;
    std::vector<Payment> atmPayments() const;
    std::vector<Payment> cardPayments() const;

    Json toMap() const;
    std::string toJson() const;
    static Bill fromMap(JsonView map);
    static Bill fromJson(const std::string& text);

    void writeStored(dorv::BinaryWriter& writer) const;
    static Bill readStored(dorv::BinaryReader& reader);

private:
    void adoptOlderEntries();
};

class BillAdapter final : public RecordAdapter<Bill> {
public:
    BillAdapter() : RecordAdapter(0) {}
};

}  // namespace model
