#include "cash.h"

#include "record_codec.h"

namespace model {

Json Cash::toMap() const {
    Json m = jsonMap();
    m["amount"] = jsonNumber(requireSet(amount, "Cash", "amount"));
    m["deliveryDate"] = jsonDate(deliveryDate ? *deliveryDate : now());
    m["cashId"] = jsonOptional(cashId);
    m["method"] = jsonOptional(method);
    m["isChecked"] = jsonFlag(isChecked);
    return m;
}

Cash Cash::fromMap(const Json& map) {
    const JsonFields f(map, "Cash");
    Cash c;
    c.amount = f.number("amount");
    c.deliveryDate = f.requiredDate("deliveryDate");
    c.cashId = f.text({"cashId"});
    c.method = f.text({"method"});
    c.isChecked = f.flag("isChecked");
    return c;
}

void Cash::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "Cash", 5);
    w.number(0, "amount", w.required(amount, "amount"));
    w.date(1, "deliveryDate", deliveryDate);
    w.text(2, "cashId", cashId);
    w.text(3, "method", method);
    w.flag(4, "isChecked", isChecked);
}

Cash Cash::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "Cash");
    Cash c;
    c.amount = f.required(f.optNumber(0, "amount"), "amount");
    c.deliveryDate = f.optDate(1, "deliveryDate");
    c.cashId = f.optText(2, "cashId");
    c.method = f.optText(3, "method");
    c.isChecked = f.optFlag(4, "isChecked");
    return c;
}

}  // namespace model
