#pragma once

#include <optional>
#include <string>

#include "dorv/dorv_object.h"
#include "json_fields.h"
#include "lean_optional.h"
#include "number.h"
#include "record_adapter.h"

namespace model {

// One line of a bill or book account. A cost line (of a purchase bill) is
// priced at its cost instead of its sale price.
struct Purchase : dorv::DorvObject {
    static constexpr const char* kTypeName = "Purchase";

    Shared<std::string> wareName;              // required
    Shared<std::string> unit;                  // required
    Packed<Number> sale;                       // required: unit sale price
    Packed<Number> quantity;                   // required
    Packed<double> cost;                       // unit cost price
    Packed<DateTime> deliveryDate;
    PackedId purchaseId;
    Packed<Number> tax;                        // percent
    Packed<double> discount;                   // percent
    Packed<DateTime> modifiedDate;
    Apart<std::string> description;
    Packed<DateTime> createDate;
    Shared<std::string> userName;
    Apart<std::string> serial;
    std::optional<bool> isCost;
    Apart<std::string> wareId;                 // the ware it was made from; not stored

    double price() const;
    double sum() const;
    double taxSum() const;
    double discountSum() const;
    double allSum() const;

    Json toMap() const;
    std::string toJson() const;
    static Purchase fromMap(JsonView map);

    void writeStored(dorv::BinaryWriter& writer) const;
    static Purchase readStored(dorv::BinaryReader& reader);
};

class PurchaseAdapter final : public RecordAdapter<Purchase> {
public:
    PurchaseAdapter() : RecordAdapter(3) {}
};

}  // namespace model
