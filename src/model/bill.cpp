#include "bill.h"

#include "json_records.h"
#include "older_payments.h"
#include "record_codec.h"
#include "record_sums.h"

namespace model {

namespace {

// The older cash amounts keep their kinds, so they are stored as a list of
// single values rather than a list of reals.
dorv::Value storedAmounts(const std::vector<Number>& amounts) {
    dorv::List list;
    for (const Number& n : amounts) list.push_back(n.isWhole() ? dorv::Value(n.whole()) : dorv::Value(n.toDouble()));
    return list;
}

std::optional<std::vector<Number>> amountsFromStored(const RecordFields& f, uint8_t n, const char* name) {
    const dorv::Value& v = f.at(n);
    if (v.isNull()) return std::nullopt;
    if (const auto* l = v.getIf<dorv::IntList>()) return std::vector<Number>(l->begin(), l->end());
    if (const auto* l = v.getIf<dorv::DoubleList>()) return std::vector<Number>(l->begin(), l->end());
    const auto* l = v.getIf<dorv::List>();
    if (!l) f.fail(name, "a list of numbers");
    std::vector<Number> out;
    for (const auto& e : *l) {
        if (const auto* i = e.getIf<int64_t>())
            out.emplace_back(*i);
        else if (const auto* d = e.getIf<double>())
            out.emplace_back(*d);
        else
            f.fail(name, "a list of numbers");
    }
    return out;
}

std::vector<Number> amountsFromJson(const JsonFields& f, const char* key) {
    const Json* list = f.find({key});
    if (!list || !list->is_array()) f.fail(key, "a list of numbers");
    std::vector<Number> out;
    for (const Json& e : *list) {
        if (e.is_number_integer())
            out.emplace_back(e.get<int64_t>());
        else if (e.is_number_float())
            out.emplace_back(e.get<double>());
        else
            f.fail(key, "a list of numbers");
    }
    return out;
}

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
Number Bill::paymentsSum() const { return atmSum() + cashSum() + chequeSum() + cardSum(); }
Number Bill::billDiscount() const { return methodSum(payments, "discount"); }

Number Bill::discountSum() const { return billDiscount() + sumOf(purchases, &Purchase::discountSum); }
Number Bill::taxSum() const { return sumOf(purchases, &Purchase::taxSum); }
Number Bill::payable() const { return purchasesSum() - paymentsSum() - discountSum() + taxSum(); }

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

void Bill::adoptOlderEntries() {
    adoptOlderCheques(payments, *billCheques);
    adoptOlderCashAmounts(payments, *billCashes);
}

Json Bill::toMap() const {
    const auto need = [](const auto& v, const char* field) -> const auto& { return requireSet(v, "Bill", field); };
    Json m = jsonMap();
    m["customer"] = need(customer, "customer").toMap();
    m["purchases"] = jsonRecords(need(purchases, "purchases"));
    m["billCheques"] = jsonRecords(need(billCheques, "billCheques"));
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

Bill Bill::fromMap(const Json& map) {
    const JsonFields f(map, "Bill");
    Bill b;
    b.purchases = requiredRecordsFromJson<Purchase>(f, "purchases");
    b.billCheques = requiredRecordsFromJson<Cheque>(f, "billCheques");
    b.payments = recordsFromJson<Payment>(f, "payments");
    b.billCashes = amountsFromJson(f, "billCashes");
    b.adoptOlderEntries();
    b.customer = jsonPerson(f, "customer");
    if (!b.customer) f.fail("customer", "a user map");
    b.discount = f.number("discount");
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
    b.type = f.optText({"type"});
    b.deliveryDate = f.optDate({"deliveryDate"});
    return b;
}

Bill Bill::fromJson(const std::string& text) { return fromMap(parseJsonObject(text, "Bill")); }

void Bill::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "Bill", 18);
    w.required(customer, "customer");
    w.record(0, "customer", customer);
    w.required(purchases, "purchases");
    w.records(1, "purchases", purchases);
    w.required(billCheques, "billCheques");
    w.records(2, "billCheques", billCheques);
    w.field(3, "billCashes", storedAmounts(w.required(billCashes, "billCashes")));
    // 4 to 7 are free: never written, never reused.
    w.number(8, "discount", discount);
    w.date(9, "billDate", w.required(billDate, "billDate"));
    w.text(10, "billId", billId);
    w.whole(11, "billNumber", billNumber);
    w.date(12, "dueDate", dueDate);
    w.flag(13, "isChecked", isChecked);
    w.flag(14, "isDone", isDone);
    w.text(15, "description", description);
    w.date(16, "modifiedDate", modifiedDate);
    w.records(17, "payments", payments);
    // 18 to 20 are free.
    w.text(21, "inUseId", inUseId);
    w.record(22, "user", user);
    w.text(23, "type", type);
    w.date(24, "deliveryDate", deliveryDate);
}

Bill Bill::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "Bill");
    Bill b;
    b.customer = f.required(storedPerson(f, 0, "customer"), "customer");
    b.purchases = f.required(f.optRecords<Purchase>(1, "purchases"), "purchases");
    b.billCheques = f.required(f.optRecords<Cheque>(2, "billCheques"), "billCheques");
    b.billCashes = f.required(amountsFromStored(f, 3, "billCashes"), "billCashes");
    b.discount = f.optNumber(8, "discount");
    b.billDate = f.required(f.optDate(9, "billDate"), "billDate");
    b.billId = f.optText(10, "billId");
    b.billNumber = f.optWhole(11, "billNumber");
    b.dueDate = f.optDate(12, "dueDate");
    b.isChecked = f.optFlag(13, "isChecked");
    b.isDone = f.optFlag(14, "isDone");
    b.description = f.optText(15, "description");
    b.modifiedDate = f.optDate(16, "modifiedDate");
    b.payments = f.optRecords<Payment>(17, "payments");
    b.inUseId = f.optText(21, "inUseId");
    b.user = storedPerson(f, 22, "user");
    b.type = f.optText(23, "type");
    b.deliveryDate = f.optDate(24, "deliveryDate");
    b.adoptOlderEntries();
    return b;
}

}  // namespace model
