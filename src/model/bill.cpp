/*
 * Carries a bill between memory, its JSON form and the binary store, and works out its sums and
 * payment lists. The stored form follows one field table, while toMap and fromMap name the JSON
 * keys by hand, so a new field needs an entry in all three places. Both ways of reading, fromMap
 * and readStored, finish loading the lists and then run adoptOlderEntries. The sums by method look
 * only at the payments, so they rely on that step having been done. Sums and lists are built from
 * the current fields on request, with nothing cached.
 */
#include "bill.h"

#include "field_table.h"
#include "json_records.h"
#include "older_payments.h"
#include "record_sums.h"
#include "record_totals.h"

namespace model {

namespace {

// Built on the first call and shared by all later ones. The number ties a member to its place in
// stored bills, so renumbering an entry would make existing data read into the wrong member; a new
// member takes a number not listed here.
const FieldTable<Bill>& billFields() {
    static const FieldTable<Bill> table("Bill", {
        field(0, "customer", &Bill::customer, kRequired),
        field(1, "purchases", &Bill::purchases, kRequired),
        field(2, "billCheques", &Bill::billCheques, kRequired),
        field(3, "billCashes", &Bill::billCashes, kRequired),
        // 4 to 7 are free: never written, never reused.
        field(8, "discount", &Bill::discount),
        field(9, "billDate", &Bill::billDate, kRequired),
        field(10, "billId", &Bill::billId),
        field(11, "billNumber", &Bill::billNumber),
        field(12, "dueDate", &Bill::dueDate),
        field(13, "isChecked", &Bill::isChecked),
        field(14, "isDone", &Bill::isDone),
        field(15, "description", &Bill::description),
        field(16, "modifiedDate", &Bill::modifiedDate),
        field(17, "payments", &Bill::payments),
        // 18 to 20 are free.
        field(21, "inUseId", &Bill::inUseId),
        field(22, "user", &Bill::user),
        field(23, "type", &Bill::type),
        field(24, "deliveryDate", &Bill::deliveryDate),
    });
    return table;
}

// Strict on purpose: a missing key, a value that is no list, or a single element that is no number
// ends in f.fail, while an empty list gives an empty vector. The code after the first check
// dereferences the list, so it relies on f.fail not returning.
std::vector<Number> amountsFromJson(const JsonFields& f, const char* key) {
    const auto list = f.find({key});
    if (!list || !list->isList()) f.fail(key, "a list of numbers");
    std::vector<Number> out;
    JsonView::Cursor items(*list);
    while (items.next()) {
        const JsonView e = items.value();
        if (!e.isNumber()) f.fail(key, "a list of numbers");
        out.push_back(f.numberOf(e, key));
    }
    return out;
}

// Starts from an array, so that no amounts are written as an empty list. A null in its place would
// be refused by amountsFromJson on the way back.
Json jsonAmounts(const std::vector<Number>& amounts) {
    Json out = Json::array();
    for (const Number& n : amounts) out.push_back(jsonNumber(n));
    return out;
}

}  // namespace

Number Bill::purchasesSum() const { return sumOf(purchases, &Purchase::sum); }
Number Bill::cashSum() const { return methodSum(payments, "cash"); }
Number Bill::chequeSum() const { return methodSum(payments, "cheque"); }
Number Bill::cardSum() const { return methodSum(payments, "card"); }
Number Bill::atmSum() const { return methodSum(payments, "atm"); }
// Names the four methods one by one. A payment with some further method appears in realPayments
// but adds nothing here, so a new method has to be added to this sum and to payable as well.
Number Bill::paymentsSum() const { return atmSum() + cashSum() + chequeSum() + cardSum(); }
Number Bill::billDiscount() const { return methodSum(payments, "discount"); }

// Leaves the member discount out: a discount payment of 50 and line discounts of 20 and 10 give
// 80, whatever that member holds.
Number Bill::discountSum() const { return billDiscount() + sumOf(purchases, &Purchase::discountSum); }
Number Bill::taxSum() const { return sumOf(purchases, &Purchase::taxSum); }

Number Bill::payable() const {
    const Totals t = billTotals(*this);
    // With a gross of 1000, cash 300, card 200, a discount of 50 and tax of 90 this gives 1000 -
    // 500 - 50 + 90 = 540. Nothing stops it at zero: with 1100 paid instead of 500 the result is
    // -60.
    return t.gross - (t.atm + t.cash + t.cheque + t.card) - t.discount + t.tax;
}

// Returns copies in their stored order, so changing them leaves the bill as it was. A bill without
// a payment list gives an empty vector.
std::vector<Payment> Bill::realPayments() const {
    std::vector<Payment> out;
    if (payments)
        for (const auto& p : *payments)
            if (p.method != "discount") out.push_back(p);
    return out;
}

std::vector<Payment> Bill::cashPayments() const { return paymentsByMethod(payments, "cash"); }
std::vector<Payment> Bill::atmPayments() const { return paymentsByMethod(payments, "atm"); }
std::vector<Payment> Bill::cardPayments() const { return paymentsByMethod(payments, "card"); }

// Needs payments, billCheques and billCashes to be loaded already; called earlier, it would find
// nothing to take over, or its result would be overwritten by the list read afterwards.
void Bill::adoptOlderEntries() {
    adoptOlderCheques(payments, billCheques);
    adoptOlderCashAmounts(payments, billCashes);
}

Json Bill::toMap() const {
    // The decltype(auto) passes on a reference if requireSet returns one, where a plain auto would
    // copy whole lists.
    const auto need = [](const auto& v, const char* field) -> decltype(auto) { return requireSet(v, "Bill", field); };
    // The 18 matches the number of keys set below; keep the two in step.
    Json m = jsonMap(18);
    m["customer"] = need(customer, "customer").toMap();
    m["purchases"] = jsonRecords(need(purchases, "purchases"));
    m["billCheques"] = jsonRecords(need(billCheques, "billCheques"));
    // Unlike the purchases, a missing payment list is not refused but written as null.
    m["payments"] = payments ? jsonRecords(*payments) : Json(nullptr);
    m["billCashes"] = jsonAmounts(need(billCashes, "billCashes"));
    m["discount"] = jsonNumber(discount);
    m["billDate"] = jsonDate(need(billDate, "billDate"));
    m["billId"] = jsonOptional(billId);
    m["billNumber"] = jsonOptional(billNumber);
    m["dueDate"] = jsonDate(dueDate);
    m["modifiedDate"] = jsonDate(modifiedDate);
    m["isChecked"] = jsonFlag(isChecked);
    m["isDone"] = jsonFlag(isDone);
    m["description"] = jsonOptional(description);
    m["inUseId"] = jsonOptional(inUseId);
    m["user"] = user ? user->toMap() : Json(nullptr);
    m["type"] = jsonOptional(type);
    m["deliveryDate"] = jsonDate(deliveryDate);
    return m;
}

std::string Bill::toJson() const { return toMap().dump(); }

Bill Bill::fromMap(JsonView map) {
    const JsonFields f(map, "Bill");
    Bill b;
    b.purchases = requiredRecordsFromJson<Purchase>(f, "purchases");
    b.billCheques = requiredRecordsFromJson<Cheque>(f, "billCheques");
    b.payments = recordsFromJson<Payment>(f, "payments");
    b.billCashes = amountsFromJson(f, "billCashes");
    // Has to follow the reading of all three lists above.
    b.adoptOlderEntries();
    b.customer = jsonSharedPerson(f, "customer");
    // toMap insists on a customer, so a bill without one is turned away here instead of failing
    // when it is next written.
    if (!b.customer) f.fail("customer", "a user map");
    b.discount = f.number("discount");
    // A missing or unreadable date becomes the time of reading, since toMap cannot write a bill
    // without one.
    b.billDate = f.optDate({"billDate"}).value_or(now());
    b.billId = f.text({"billId"});
    b.billNumber = f.optWhole("billNumber").value_or(0);
    b.dueDate = f.optDate({"dueDate"});
    b.isChecked = f.flag("isChecked");
    b.isDone = f.flag("isDone");
    b.description = f.optText({"description"});
    // Missing means never recorded; text that is no date is kept as none.
    b.modifiedDate = f.has("modifiedDate") ? f.optDate({"modifiedDate"}) : now();
    b.inUseId = f.optText({"inUseId"});
    b.user = jsonPerson(f, "user");
    b.type = f.optSharedText({"type"});
    // Replaces the now() that a new Bill starts with, so a missing delivery date stays none and is
    // not taken for today.
    b.deliveryDate = f.optDate({"deliveryDate"});
    return b;
}

Bill Bill::fromJson(const std::string& text) { return fromMap(parseJsonObject(text, "Bill")); }

void Bill::writeStored(dorv::BinaryWriter& writer) const { billFields().write(writer, *this); }

Bill Bill::readStored(dorv::BinaryReader& reader) {
    Bill b = billFields().read(reader);
    // The table only fills the members as they were stored. Without this step the cheques and cash
    // of older bills would be absent from chequeSum and cashSum.
    b.adoptOlderEntries();
    return b;
}

}  // namespace model
