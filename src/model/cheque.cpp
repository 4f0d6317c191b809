/*
 * Converts the older cheques between memory, JSON and the store. A field table governs the stored
 * form, and toMap and fromMap govern the JSON form. The two forms do not demand the same fields,
 * so a change to what is required has to be considered for each.
 */
#include "cheque.h"

#include "field_table.h"
#include "json_values.h"

namespace model {

namespace {

// The numbers are the fields' places in stored cheques and have to stay as they are for existing
// data to be read. The five entries marked as required are the ones without which a cheque says
// too little.
const FieldTable<Cheque>& chequeFields() {
    static const FieldTable<Cheque> table("Cheque", {
        field(0, "bankName", &Cheque::bankName, kRequired),
        field(1, "amount", &Cheque::amount, kRequired),
        field(2, "chequeDate", &Cheque::chequeDate, kRequired),
        field(3, "ownerName", &Cheque::ownerName, kRequired),
        field(4, "description", &Cheque::description, kRequired),
        field(5, "chequeId", &Cheque::chequeId),
        field(6, "deliveryDate", &Cheque::deliveryDate),
        field(7, "isChecked", &Cheque::isChecked),
        field(8, "isDone", &Cheque::isDone),
        field(9, "chequeSerial", &Cheque::chequeSerial),
    });
    return table;
}

}  // namespace

Json Cheque::toMap() const {
    Json m = jsonMap(10);
    m["bankName"] = requireSet(bankName, "Cheque", "bankName");
    m["amount"] = jsonNumber(requireSet(amount, "Cheque", "amount"));
    m["chequeDate"] = jsonDate(requireSet(chequeDate, "Cheque", "chequeDate"));
    m["ownerName"] = requireSet(ownerName, "Cheque", "ownerName");
    m["description"] = requireSet(description, "Cheque", "description");
    m["chequeId"] = jsonOptional(chequeId);
    // The JSON form asks for this date and the two flags below, though the table does not mark
    // them as required. A new Cheque starts with both flags false but with no delivery date, so
    // that one has to be set before toMap is called.
    m["deliveryDate"] = jsonDate(requireSet(deliveryDate, "Cheque", "deliveryDate"));
    m["isChecked"] = jsonFlag(requireSet(isChecked, "Cheque", "isChecked"));
    m["isDone"] = jsonFlag(requireSet(isDone, "Cheque", "isDone"));
    m["chequeSerial"] = jsonOptional(chequeSerial);
    return m;
}

std::string Cheque::toJson() const { return toMap().dump(); }

Cheque Cheque::fromMap(JsonView map) {
    const JsonFields f(map, "Cheque");
    Cheque c;
    c.bankName = f.requiredText("bankName");
    c.amount = f.requiredNumber("amount");
    c.chequeDate = f.requiredDate("chequeDate");
    c.ownerName = f.requiredText("ownerName");
    c.description = f.requiredText("description");
    c.chequeId = f.requiredText("chequeId");
    // Required here as well, so every cheque that fromMap returns has the delivery date toMap asks
    // for.
    c.deliveryDate = f.requiredDate("deliveryDate");
    c.isChecked = f.flag("isChecked");
    c.isDone = f.flag("isDone");
    c.chequeSerial = f.requiredText("chequeSerial");
    return c;
}

void Cheque::writeStored(dorv::BinaryWriter& writer) const { chequeFields().write(writer, *this); }

Cheque Cheque::readStored(dorv::BinaryReader& reader) { return chequeFields().read(reader); }

}  // namespace model
