#include "payment.h"

#include "cash.h"
#include "cheque.h"
#include "record_codec.h"

namespace model {

Payment Payment::fromCheque(const Cheque& cheque) {
    Payment p;
    p.method = "cheque";
    p.amount = requireSet(cheque.amount, "Cheque", "amount");
    p.deliveryDate = cheque.deliveryDate ? *cheque.deliveryDate : now();
    p.description = cheque.description;
    p.ownerName = cheque.ownerName;
    p.chequeDate = cheque.chequeDate;
    p.chequeSerial = cheque.chequeSerial;
    p.paymentId = requireSet(cheque.chequeId, "Cheque", "chequeId");
    p.isDone = cheque.isDone.value_or(false);
    p.isChecked = cheque.isChecked.value_or(false);
    return p;
}

Payment Payment::fromCash(const Cash& cash) {
    Payment p;
    p.method = "cash";  // whatever the older record's own method said
    p.amount = requireSet(cash.amount, "Cash", "amount");
    p.deliveryDate = cash.deliveryDate ? *cash.deliveryDate : now();
    p.paymentId = requireSet(cash.cashId, "Cash", "cashId");
    p.isChecked = cash.isChecked.value_or(false);
    return p;
}

Json Payment::toMap() const {
    Json m = jsonMap();
    m["amount"] = jsonNumber(requireSet(amount, "Payment", "amount"));
    m["method"] = jsonOptional(method);
    m["paymentId"] = jsonOptional(paymentId);
    m["deliveryDate"] = jsonDate(requireSet(deliveryDate, "Payment", "deliveryDate"));
    m["chequeDate"] = jsonDate(chequeDate);
    m["createDate"] = jsonDate(createDate);
    m["chequeSerial"] = jsonOptional(chequeSerial);
    m["ownerName"] = jsonOptional(ownerName);
    m["ownerPhone"] = jsonOptional(ownerPhone);
    m["description"] = jsonOptional(description);
    m["userName"] = jsonOptional(userName);
    m["isDone"] = jsonFlag(isDone);
    m["isChecked"] = jsonFlag(isChecked);
    m["type"] = jsonOptional(type);
    return m;
}

Payment Payment::fromMap(const Json& map) {
    const JsonFields f(map, "Payment");
    Payment p;
    p.amount = f.number("amount");
    p.method = f.text({"method"});
    p.paymentId = f.text({"paymentId"});
    p.deliveryDate = f.requiredDate("deliveryDate");
    p.chequeDate = f.optDate({"chequeDate"});
    p.chequeSerial = f.optText({"chequeSerial"});
    p.ownerName = f.optText({"ownerName"});
    p.ownerPhone = f.optText({"ownerPhone"});
    p.description = f.optText({"description"});
    p.isDone = f.flag("isDone");
    p.isChecked = f.flag("isChecked");
    p.createDate = f.optDate({"createDate"});
    p.userName = f.optText({"userName"});
    p.type = f.optText({"type"});
    return p;
}

Payment Payment::fromJson(const std::string& text) { return fromMap(parseJsonObject(text, "Payment")); }

void Payment::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "Payment", 14);
    w.number(0, "amount", w.required(amount, "amount"));
    w.text(1, "method", w.required(method, "method"));
    w.text(2, "paymentId", w.required(paymentId, "paymentId"));
    w.date(3, "deliveryDate", w.required(deliveryDate, "deliveryDate"));
    w.date(4, "chequeDate", chequeDate);
    w.text(5, "chequeSerial", chequeSerial);
    w.text(6, "ownerName", ownerName);
    w.text(7, "ownerPhone", ownerPhone);
    w.text(8, "description", description);
    w.flag(9, "isDone", w.required(isDone, "isDone"));
    w.flag(10, "isChecked", w.required(isChecked, "isChecked"));
    w.date(11, "createDate", createDate);
    w.text(12, "userName", userName);
    w.text(13, "type", type);
}

Payment Payment::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "Payment");
    Payment p;
    p.amount = f.required(f.optNumber(0, "amount"), "amount");
    p.method = f.required(f.optText(1, "method"), "method");
    p.paymentId = f.required(f.optText(2, "paymentId"), "paymentId");
    p.deliveryDate = f.required(f.optDate(3, "deliveryDate"), "deliveryDate");
    p.chequeDate = f.optDate(4, "chequeDate");
    p.chequeSerial = f.optText(5, "chequeSerial");
    p.ownerName = f.optText(6, "ownerName");
    p.ownerPhone = f.optText(7, "ownerPhone");
    p.description = f.optText(8, "description");
    p.isDone = f.required(f.optFlag(9, "isDone"), "isDone");
    p.isChecked = f.required(f.optFlag(10, "isChecked"), "isChecked");
    p.createDate = f.optDate(11, "createDate");
    p.userName = f.optText(12, "userName");
    p.type = f.optText(13, "type");
    return p;
}

}  // namespace model
