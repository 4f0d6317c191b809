/*
 * Converts the older cash entries to and from JSON and the store, the latter through a field
 * table. The JSON keys are named separately in toMap and fromMap.
 */
#include "cash.h"

#include "field_table.h"
#include "json_values.h"

namespace model {

namespace {

const FieldTable<Cash>& cashFields() {
    static const FieldTable<Cash> table("Cash", {
        field(0, "amount", &Cash::amount, kRequired),
        field(1, "deliveryDate", &Cash::deliveryDate),
        field(2, "cashId", &Cash::cashId),
        field(3, "method", &Cash::method),
        field(4, "isChecked", &Cash::isChecked),
    });
    return table;
}

}  // namespace

Json Cash::toMap() const {
    Json m = jsonMap(5);
    m["amount"] = jsonNumber(requireSet(amount, "Cash", "amount"));
    // An entry without a date is written with the current time, because fromMap requires one.
    // Writing the same entry twice can therefore give two different texts.
    m["deliveryDate"] = jsonDate(deliveryDate ? *deliveryDate : now());
    m["cashId"] = jsonOptional(cashId);
    m["method"] = jsonOptional(method);
    m["isChecked"] = jsonFlag(isChecked);
    return m;
}

std::string Cash::toJson() const { return toMap().dump(); }

Cash Cash::fromMap(JsonView map) {
    const JsonFields f(map, "Cash");
    Cash c;
    c.amount = f.number("amount");
    c.deliveryDate = f.requiredDate("deliveryDate");
    c.cashId = f.text({"cashId"});
    c.method = f.text({"method"});
    // Always assigned, so the flag in the map decides and not the default of a new Cash.
    c.isChecked = f.flag("isChecked");
    return c;
}

void Cash::writeStored(dorv::BinaryWriter& writer) const { cashFields().write(writer, *this); }

Cash Cash::readStored(dorv::BinaryReader& reader) { return cashFields().read(reader); }

}  // namespace model
