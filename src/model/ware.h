#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dorv/dorv_object.h"
#include "json_fields.h"
#include "lean_optional.h"
#include "number.h"
#include "record_adapter.h"

namespace model {

// One article the shop sells or buys. Kept in "ware_db" under `wareID`.
struct Ware : dorv::DorvObject {
    static constexpr const char* kTypeName = "Ware";

    Ware() = default;
    explicit Ware(FieldsUnset) : modifiedDate(std::nullopt) {}

    Shared<std::string> wareName;             // required: held once with the lines that name it
    Shared<std::string> unit;                 // required
    Shared<std::string> category;             // required: the ware's group
    Packed<std::string> description;
    Packed<Number> cost;                      // required
    Packed<Number> sale;                      // required: sale price 1
    Packed<Number> quantity;                  // required: stock
    Packed<DateTime> date;                    // required: created
    Packed<std::string> wareID;
    Packed<DateTime> modifiedDate = now();
    Packed<std::string> serial;
    Apart<std::string> imagePath;
    Apart<std::string> color;
    Packed<double> discount;                  // percent
    Packed<Number> sale2;
    Packed<Number> sale3;
    Packed<int64_t> saleIndex;                // which sale price is in use: 0, 1, 2
    Packed<int64_t> sortIndex;
    Packed<double> warningQuantity;
    Apart<dorv::List> saleHistory;            // maps with text keys; set by nothing
    Shared<std::vector<std::string>> tags;
    Apart<std::vector<std::string>> images;   // further pictures
    std::optional<bool> isChecked = false;

    // The sale price in use.
    Number selectedSale() const;
    // The sale price in use less the discount.
    Number saleConverted() const;
    // The stock's value at the sale price in use.
    Number saleSum() const;

    Json toMap() const;
    std::string toJson() const;
    static Ware fromMap(JsonView map);
    static Ware fromJson(const std::string& text);

    void writeStored(dorv::BinaryWriter& writer) const;
    static Ware readStored(dorv::BinaryReader& reader);
};

class WareAdapter final : public RecordAdapter<Ware> {
public:
    WareAdapter() : RecordAdapter(2) {}
};

}  // namespace model
