#pragma once

#include <optional>
#include <string>

#include "dorv/dorv_object.h"
#include "json_fields.h"
#include "lean_optional.h"
#include "number.h"
#include "record_adapter.h"

namespace model {

struct Cash;
struct Cheque;

// One payment of a bill or book account, or, with the method "other" and the
// type "cost" or "sale", an other expense or income kept in "expense_db".
struct Payment : dorv::DorvObject {
    static constexpr const char* kTypeName = "Payment";

    Payment() = default;
    explicit Payment(FieldsUnset) : method(std::nullopt), paymentId(std::nullopt), chequeSerial(std::nullopt) {}

    Packed<Number> amount;                            // required
    Shared<std::string> method = sharedEmptyText();   // "cash", "card", "atm", "cheque", "discount", "other"
    PackedId paymentId = "0";
    Packed<DateTime> deliveryDate;                    // required
    Packed<DateTime> chequeDate;
    Shared<std::string> chequeSerial = sharedEmptyText();
    Apart<std::string> ownerName;
    Apart<std::string> ownerPhone;
    Apart<std::string> description;
    std::optional<bool> isDone = false;
    std::optional<bool> isChecked = false;
    Packed<DateTime> createDate;
    Shared<std::string> userName;                     // the operator who took it: one for all their payments
    Apart<std::string> type;                          // "cost" or "sale" for other expenses and income

    // The payment an older cheque or cash record stands for.
    static Payment fromCheque(const Cheque& cheque);
    static Payment fromCash(const Cash& cash);

    Json toMap() const;
    std::string toJson() const;
    static Payment fromMap(JsonView map);
    static Payment fromJson(const std::string& text);

    void writeStored(dorv::BinaryWriter& writer) const;
    static Payment readStored(dorv::BinaryReader& reader);
};

class PaymentAdapter final : public RecordAdapter<Payment> {
public:
    PaymentAdapter() : RecordAdapter(18) {}
};

}  // namespace model
