/*
 * Adds up a book account and moves it between memory, JSON and its stored binary form. The sums
 * combine the account's own lines and payments with totals taken from its bills, and keep no
 * result between calls. Both ways in, `fromMap` and `readStored`, fill the fields first and then
 * turn older cheques and cash into payments, because the method sums look at `payments` and not at
 * the older lists. JSON and storage list their fields separately, so a new field has to be added
 * to `toMap`, `fromMap` and the field table.
 */
#include "ledger.h"

#include "field_table.h"
#include "json_records.h"
#include "older_payments.h"
#include "record_sums.h"
#include "record_totals.h"

namespace model {

namespace {

// Each entry is copied into a shared object of its concrete type, since the list that `allList`
// returns is gone once this function ends.
dorv::Value storedAllList(const Ledger& ledger) {
    dorv::List all;
    for (const auto& entry : ledger.allList())
        std::visit([&all](const auto& r) { all.emplace_back(std::make_shared<const std::decay_t<decltype(r)>>(r)); },
                   entry);
    return all;
}

// Built once, at the first call, and used for both writing and reading, so the two agree on the
// numbers. 13 looks free between 12 and 14 but belongs to `allList` at the end.
const FieldTable<Ledger>& ledgerFields() {
    static const FieldTable<Ledger> table("Ledger", {
        field(0, "customer", &Ledger::customer, kRequired),
        field(1, "purchases", &Ledger::purchases, kRequired),
        field(2, "cheques", &Ledger::cheques, kRequired),
        field(3, "cashes", &Ledger::cashes, kRequired),
        // 4 to 7 are free: never written, never reused.
        field(8, "bills", &Ledger::bills, kRequired),
        field(9, "ledgerDate", &Ledger::ledgerDate, kRequired),
        field(10, "ledgerId", &Ledger::ledgerId, kRequired),
        field(11, "dueDate", &Ledger::dueDate),
        field(12, "description", &Ledger::description),
        field(14, "discount", &Ledger::discount),
        field(15, "isChecked", &Ledger::isChecked),
        field(16, "isDone", &Ledger::isDone),
        field(17, "modifiedDate", &Ledger::modifiedDate),
        field(18, "payments", &Ledger::payments),
        field(19, "user", &Ledger::user),
        field(20, "type", &Ledger::type),
        field(21, "title", &Ledger::title),
        field(22, "balance", &Ledger::balance),
        // The combined list goes last, as stored accounts have always carried
        // it; reading drops it, since it only repeats the fields above.
        writtenOnly<Ledger>(13, "allList", storedAllList),
    });
    return table;
}

// A date that may be missing; text that is there but is no date fails the read.
std::optional<DateTime> strictOptDate(const JsonFields& f, const char* key) {
    return f.has(key) ? std::optional(f.requiredDate(key)) : std::nullopt;
}

// What older backups without an opening date were read as.
DateTime defaultLedgerDate() { return *parseIso8601("2000-03-18T22:01:05.238"); }

}  // namespace

// Own cash payments of 30 and 20 and one bill with a cash sum of 50 give 100. The chequeSum,
// cardSum and atmSum methods work the same way, each with its own method text.
Number Ledger::cashSum() const { return methodSum(payments, "cash") + billsCashSum(); }
Number Ledger::chequeSum() const { return methodSum(payments, "cheque") + billsChequeSum(); }
Number Ledger::cardSum() const { return methodSum(payments, "card") + billsCardSum(); }
Number Ledger::atmSum() const { return methodSum(payments, "atm") + billsAtmSum(); }
// The four sums already include the bills, so adding a bills sum here would count those payments
// twice.
Number Ledger::paymentsSum() const { return atmSum() + chequeSum() + cashSum() + cardSum(); }
Number Ledger::purchasesSum() const { return sumOf(purchases, &Purchase::sum) + billsPurchaseSum(); }

// Discounts come from three places: own payments whose method is "discount", the own lines, and
// the bills.
Number Ledger::discountSum() const {
    return methodSum(payments, "discount") + sumOf(purchases, &Purchase::discountSum) + billsDiscountSum();
}

Number Ledger::taxSum() const { return sumOf(purchases, &Purchase::taxSum) + billsTaxSum(); }

// With a gross of 1000, cash 300, card 200, a discount of 50 and tax of 90 this gives 1000 - 500 -
// 50 + 90 = 540. Nothing holds the result at zero, so it turns negative when more was paid than
// owed.
Number Ledger::payable() const {
    const Totals t = ledgerTotals(*this);
    return t.gross - (t.atm + t.cheque + t.cash + t.card) - t.discount + t.tax;
}

// This and the six sums after it read each bill's own total, so the rules for counting inside a
// bill stay with `Bill`.
Number Ledger::billsPurchaseSum() const { return sumOf(bills, &Bill::purchasesSum); }
Number Ledger::billsCashSum() const { return sumOf(bills, &Bill::cashSum); }
Number Ledger::billsChequeSum() const { return sumOf(bills, &Bill::chequeSum); }
Number Ledger::billsCardSum() const { return sumOf(bills, &Bill::cardSum); }
Number Ledger::billsAtmSum() const { return sumOf(bills, &Bill::atmSum); }
Number Ledger::billsDiscountSum() const { return sumOf(bills, &Bill::discountSum); }
Number Ledger::billsTaxSum() const { return sumOf(bills, &Bill::taxSum); }

// Bills are left out and "discount" payments are counted: own payments of 100 in cash and 20 as
// discount give 120 here, but 100 in `paymentsSum` when there are no bills. An amount that is not
// set goes to `requireSet` instead of passing as zero.
Number Ledger::ledgerPaymentsSum() const {
    return sumOf(payments, [](const Payment& p) { return requireSet(p.amount, "Payment", "amount"); });
}

Number Ledger::ledgerPurchasesSum() const { return sumOf(purchases, &Purchase::allSum); }

std::vector<LedgerEntry> Ledger::allList() const {
    std::vector<LedgerEntry> out;
    // Generic because the three lists hold different types; each element is copied into a
    // `LedgerEntry`, and a missing list adds nothing.
    const auto append = [&out](const auto& list) {
        if (list) out.insert(out.end(), list->begin(), list->end());
    };
    append(purchases);
    append(payments);
    append(bills);
    return out;
}

std::vector<Payment> Ledger::allPayments() const {
    // Starts from a copy, so the account's own list stays as it is. A missing own list starts
    // empty and the bills' payments still follow.
    std::vector<Payment> out = payments.value_or(std::vector<Payment>{});
    if (bills)
        for (const auto& bill : *bills)
            if (bill.payments) out.insert(out.end(), bill.payments->begin(), bill.payments->end());
    return out;
}

// Looks at the account's own payments only, while `cashSum` also counts the bills' cash.
std::vector<Payment> Ledger::ledgerCashPayments() const { return paymentsByMethod(payments, "cash"); }
std::vector<Payment> Ledger::ledgerAtmPayments() const { return paymentsByMethod(payments, "atm"); }
std::vector<Payment> Ledger::ledgerChequePayments() const { return paymentsByMethod(payments, "cheque"); }
std::string Ledger::customerFullName() const { return customer ? customer->fullName() : ""; }

// With two payments, one cheque and one cash entry, `payments` ends with four: the first two, then
// the cheque, then the cash. Both older lists are empty afterwards, so a second call adds nothing.
void Ledger::adoptOlderEntries() {
    adoptOlderCheques(payments, cheques);
    adoptOlderCashes(payments, cashes);
}

Json Ledger::toMap() const {
    // `decltype(auto)` passes on a reference if `requireSet` returns one, so that whole lists need
    // not be copied on the way.
    const auto need = [](const auto& v, const char* field) -> decltype(auto) { return requireSet(v, "Ledger", field); };
    Json m = jsonMap(18);
    m["customer"] = need(customer, "customer").toMap();
    m["purchases"] = jsonRecords(need(purchases, "purchases"));
    m["cheques"] = jsonRecords(need(cheques, "cheques"));
    m["cashes"] = jsonRecords(need(cashes, "cashes"));
    m["bills"] = jsonRecords(need(bills, "bills"));
    m["ledgerDate"] = jsonDate(need(ledgerDate, "ledgerDate"));
    m["ledgerId"] = need(ledgerId, "ledgerId");
    m["dueDate"] = jsonDate(dueDate);
    // A missing date is written as the time of the call but not kept in the account, so two
    // exports of the same account can differ here.
    m["modifiedDate"] = jsonDate(modifiedDate ? *modifiedDate : now());
    m["description"] = jsonOptional(description);
    m["discount"] = jsonNumber(discount);
    m["isChecked"] = jsonFlag(isChecked);
    m["isDone"] = jsonFlag(isDone);
    m["user"] = user ? user->toMap() : Json(nullptr);
    m["type"] = jsonOptional(type);
    m["title"] = jsonOptional(title);
    m["balance"] = jsonOptional(balance);
    // A missing list becomes null, which keeps it distinct from an empty one.
    m["payments"] = payments ? jsonRecords(*payments) : Json(nullptr);
    return m;
}

std::string Ledger::toJson() const { return toMap().dump(); }

Ledger Ledger::fromMap(JsonView map) {
    const JsonFields f(map, "Ledger");
    Ledger l;
    l.purchases = recordsFromJson<Purchase>(f, "purchases");
    l.cheques = recordsFromJson<Cheque>(f, "cheques");
    l.cashes = recordsFromJson<Cash>(f, "cashes");
    l.bills = recordsFromJson<Bill>(f, "bills");
    l.payments = recordsFromJson<Payment>(f, "payments");
    // Has to follow the reading of cheques, cashes and payments: assigning `payments` later would
    // throw away the entries just moved into it.
    l.adoptOlderEntries();
    l.customer = jsonSharedPerson(f, "customer");
    // The assignment above has replaced the default customer, so an account without one is
    // reported here and does not quietly get the default.
    if (!l.customer) f.fail("customer", "a user map");
    // An absent opening date gets a fixed value, the same at every reading, while an absent
    // `modifiedDate` further down gets the time of reading.
    l.ledgerDate = strictOptDate(f, "ledgerDate").value_or(defaultLedgerDate());
    l.ledgerId = f.text({"ledgerId"});
    l.dueDate = strictOptDate(f, "dueDate");
    l.description = f.text({"description"});
    l.discount = f.number("discount");
    l.isChecked = f.flag("isChecked");
    l.isDone = f.flag("isDone");
    l.modifiedDate = strictOptDate(f, "modifiedDate").value_or(now());
    l.user = jsonPerson(f, "user");
    l.type = f.optText({"type"});
    l.title = f.optText({"title"});
    l.balance = f.optText({"balance"});
    return l;
}

Ledger Ledger::fromJson(const std::string& text) { return fromMap(parseJsonObject(text, "Ledger")); }

void Ledger::writeStored(dorv::BinaryWriter& writer) const { ledgerFields().write(writer, *this); }

Ledger Ledger::readStored(dorv::BinaryReader& reader) {
    Ledger l = ledgerFields().read(reader);
    // A stored account may still hold the older lists; without this step `cashSum` and `chequeSum`
    // would miss their amounts.
    l.adoptOlderEntries();
    return l;
}

}  // namespace model
