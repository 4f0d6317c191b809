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

    std::optional<std::string> wareName;      // required
    std::optional<std::string> unit;          // required
    std::optional<std::string> category;      // required: the ware's group
    std::optional<std::string> description;
    std::optional<Number> cost;               // required
    std::optional<Number> sale;               // required: sale price 1
    std::optional<Number> quantity;           // required: stock
    std::optional<DateTime> date;             // required: created
    std::optional<std::string> wareID;
    std::optional<bool> isChecked = false;
    std::optional<DateTime> modifiedDate = now();
    std::optional<std::string> serial;
    Apart<std::string> imagePath;
    Apart<std::string> color;
    std::optional<double> discount;           // percent
    std::optional<Number> sale2;
    std::optional<Number> sale3;
    std::optional<int64_t> saleIndex;         // which sale price is in use: 0, 1, 2
    std::optional<int64_t> sortIndex;
    std::optional<double> warningQuantity;
    Apart<dorv::List> saleHistory;            // maps with text keys; set by nothing
    std::optional<std::vector<std::string>> tags;
    Apart<std::vector<std::string>> images;   // further pictures

    // The sale price in use.
    Number selectedSale() const;
    // The sale price in use less the discount.
    Number saleConverted() const;
    // The stock's value at the sale price in use.
    Number saleSum() const;

    Json toMap() const;
    std::string toJson() const;
    static Ware fromMap(const Json& map);
    static Ware fromJson(const std::string& text);

    void writeStored(dorv::BinaryWriter& writer) const;
    static Ware readStored(dorv::BinaryReader& reader);
};

class WareAdapter final : public RecordAdapter<Ware> {
public:
    WareAdapter() : RecordAdapter(2) {}
};

}  // namespace model
