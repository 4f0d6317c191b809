#include "cheque.h"

#include "record_codec.h"

namespace model {

Json Cheque::toMap() const {
    Json m = jsonMap();
    m["bankName"] = requireSet(bankName, "Cheque", "bankName");
    m["amount"] = jsonNumber(requireSet(amount, "Cheque", "amount"));
    m["chequeDate"] = jsonDate(requireSet(chequeDate, "Cheque", "chequeDate"));
    m["ownerName"] = requireSet(ownerName, "Cheque", "ownerName");
    m["description"] = requireSet(description, "Cheque", "description");
    m["chequeId"] = jsonOptional(chequeId);
    m["deliveryDate"] = jsonDate(requireSet(deliveryDate, "Cheque", "deliveryDate"));
    m["isChecked"] = jsonFlag(requireSet(isChecked, "Cheque", "isChecked"));
    m["isDone"] = jsonFlag(requireSet(isDone, "Cheque", "isDone"));
    m["chequeSerial"] = jsonOptional(chequeSerial);
    return m;
}

Cheque Cheque::fromMap(const Json& map) {
    const JsonFields f(map, "Cheque");
    Cheque c;
    c.bankName = f.requiredText("bankName");
    c.amount = f.requiredNumber("amount");
    c.chequeDate = f.requiredDate("chequeDate");
    c.ownerName = f.requiredText("ownerName");
    c.description = f.requiredText("description");
    c.chequeId = f.requiredText("chequeId");
    c.deliveryDate = f.requiredDate("deliveryDate");
    c.isChecked = f.flag("isChecked");
    c.isDone = f.flag("isDone");
    c.chequeSerial = f.requiredText("chequeSerial");
    return c;
}

void Cheque::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "Cheque", 10);
    w.text(0, "bankName", w.required(bankName, "bankName"));
    w.number(1, "amount", w.required(amount, "amount"));
    w.date(2, "chequeDate", w.required(chequeDate, "chequeDate"));
    w.text(3, "ownerName", w.required(ownerName, "ownerName"));
    w.text(4, "description", w.required(description, "description"));
    w.text(5, "chequeId", chequeId);
    w.date(6, "deliveryDate", deliveryDate);
    w.flag(7, "isChecked", isChecked);
    w.flag(8, "isDone", isDone);
    w.text(9, "chequeSerial", chequeSerial);
}

Cheque Cheque::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "Cheque");
    Cheque c;
    c.bankName = f.required(f.optText(0, "bankName"), "bankName");
    c.amount = f.required(f.optNumber(1, "amount"), "amount");
    c.chequeDate = f.required(f.optDate(2, "chequeDate"), "chequeDate");
    c.ownerName = f.required(f.optText(3, "ownerName"), "ownerName");
    c.description = f.required(f.optText(4, "description"), "description");
    c.chequeId = f.optText(5, "chequeId");
    c.deliveryDate = f.optDate(6, "deliveryDate");
    c.isChecked = f.optFlag(7, "isChecked");
    c.isDone = f.optFlag(8, "isDone");
    c.chequeSerial = f.optText(9, "chequeSerial");
    return c;
}

}  // namespace model
