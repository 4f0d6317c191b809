/*
 * Carries a payment between its stored bytes, its JSON form and the record in memory, and builds
 * one from an older cheque or cash record. A single field table serves both writing and reading,
 * so the two directions agree on each field's number and member. The JSON side names its keys by
 * hand instead, so a new field has to be added to the table, to toMap and to fromMap.
 */
#include "payment.h"

#include "alike_values.h"
#include "cash.h"
#include "cheque.h"
#include "field_table.h"
#include "json_values.h"

namespace model {

namespace {

// The leading number is stored in front of each value and is what ties existing data to a member.
// A new field therefore takes a fresh number, 14 being the next, and an existing one keeps its own
// even if the member is renamed.
const FieldTable<Payment>& paymentFields() {
    static const FieldTable<Payment> table("Payment", {
        field(0, "amount", &Payment::amount, kRequired),
        field(1, "method", &Payment::method, kRequired),
        field(2, "paymentId", &Payment::paymentId, kRequired),
        field(3, "deliveryDate", &Payment::deliveryDate, kRequired),
        field(4, "chequeDate", &Payment::chequeDate),
        field(5, "chequeSerial", &Payment::chequeSerial),
        field(6, "ownerName", &Payment::ownerName),
        field(7, "ownerPhone", &Payment::ownerPhone),
        field(8, "description", &Payment::description),
        field(9, "isDone", &Payment::isDone, kRequired),
        field(10, "isChecked", &Payment::isChecked, kRequired),
        field(11, "createDate", &Payment::createDate),
        field(12, "userName", &Payment::userName),
        field(13, "type", &Payment::type),
    });
    return table;
}

}  // namespace

Payment Payment::fromCheque(const Cheque& cheque) {
    Payment p;
    p.method = AlikeValues::text("cheque");
    p.amount = requireSet(cheque.amount, "Cheque", "amount");
    // A cheque without a delivery date gets the moment of conversion, so converting the same
    // undated cheque twice gives two different dates.
    p.deliveryDate = cheque.deliveryDate ? *cheque.deliveryDate : now();
    p.description = cheque.description;
    p.ownerName = cheque.ownerName;
    p.chequeDate = cheque.chequeDate;
    p.chequeSerial = cheque.chequeSerial;
    p.paymentId = requireSet(cheque.chequeId, "Cheque", "chequeId");
    // An unset flag counts as false, so the payment's flag is set whatever the cheque held.
    p.isDone = cheque.isDone.value_or(false);
    p.isChecked = cheque.isChecked.value_or(false);
    return p;
}

// Carries over less than fromCheque: isDone, the owner, the description and the cheque fields keep
// the defaults of a new Payment, so isDone is false here.
Payment Payment::fromCash(const Cash& cash) {
    Payment p;
    p.method = AlikeValues::text("cash");  // whatever the older record's own method said
    p.amount = requireSet(cash.amount, "Cash", "amount");
    p.deliveryDate = cash.deliveryDate ? *cash.deliveryDate : now();
    p.paymentId = requireSet(cash.cashId, "Cash", "cashId");
    p.isChecked = cash.isChecked.value_or(false);
    return p;
}

Json Payment::toMap() const {
    // Matches the fourteen keys set below; adjust it when a key is added or dropped.
    Json m = jsonMap(14);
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

std::string Payment::toJson() const { return toMap().dump(); }

// Assigns all fourteen members, so for a missing key the result of the JsonFields call counts, not
// the member's default.
Payment Payment::fromMap(JsonView map) {
    const JsonFields f(map, "Payment");
    Payment p;
    p.amount = f.number("amount");
    p.method = f.sharedText({"method"});
    // A missing id becomes a fixed text rather than none, and replaces the "0" a new Payment
    // starts with.
    p.paymentId = std::optional(f.optTextView({"paymentId"}).value_or(""));
    p.deliveryDate = f.requiredDate("deliveryDate");
    p.chequeDate = f.optDate({"chequeDate"});
    p.chequeSerial = f.optSharedText({"chequeSerial"});
    p.ownerName = f.optText({"ownerName"});
    p.ownerPhone = f.optText({"ownerPhone"});
    p.description = f.optText({"description"});
    p.isDone = f.flag("isDone");
    p.isChecked = f.flag("isChecked");
    p.createDate = f.optDate({"createDate"});
    p.userName = f.optSharedText({"userName"});
    p.type = f.optText({"type"});
    return p;
}

Payment Payment::fromJson(const std::string& text) { return fromMap(parseJsonObject(text, "Payment")); }

void Payment::writeStored(dorv::BinaryWriter& writer) const { paymentFields().write(writer, *this); }

Payment Payment::readStored(dorv::BinaryReader& reader) { return paymentFields().read(reader); }

}  // namespace model
