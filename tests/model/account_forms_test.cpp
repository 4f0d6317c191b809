/*
 * Checks how users, customers, bills and ledgers are turned into JSON and into their stored binary
 * form, and how they are read back. Helpers build well-filled and sparse records, which go through
 * toMap, fromMap and the stored_form functions and are compared as JSON text. Other tests feed in
 * older shapes, as JSON or as stored fields listed by hand, and check that cheques, cash and
 * customers become payments and users. The last ones check that a copied ledger is independent of
 * its source and that unusable input raises RecordError.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "account_fixtures.h"
#include "model/customer.h"
#include "model/record_error.h"
#include "model/ware.h"
#include "stored_fields.h"

using namespace model;
using fixtures::kDate;
using fixtures::kLater;

namespace {

// Whole and fractional numbers are mixed on purpose in these fields, 2000 and 9 beside 3.0 and
// 10.0, so that a form which loses the kind of a number changes the text compared.
Purchase fullLine() {
    Purchase p = fixtures::line(2000, 3.0, 9, 10.0);
    p.cost = 1500.0;
    p.deliveryDate = kDate;
    p.purchaseId = "p-1";
    p.modifiedDate = kLater;
    p.description = "توضیح";
    p.createDate = kDate;
    p.userName = "علی";
    p.serial = "S";
    p.isCost = true;
    return p;
}

// The conversion tests count on these values: paymentIds gives "cheque:5000:pay-1" for this
// payment.
Payment fullPayment() {
    Payment p = fixtures::payment("cheque", 5000, "pay-1");
    p.chequeDate = kLater;
    p.chequeSerial = "123";
    p.ownerName = "رضا";
    p.ownerPhone = "0912";
    p.description = "d";
    p.isDone = true;
    p.createDate = kDate;
    p.userName = "u";
    p.type = "cost";
    return p;
}

// The change date differs from the creation date, so swapping the two would show in a round trip.
// The access list holds a text and a number, since its entries need not be of one type.
User fullUser() {
    User u = fixtures::person("Vod");
    u.userName = "vod";
    u.password = "$pbkdf2-sha256$1$s$h";
    u.accessList = dorv::List{"a", 1};
    u.image = "/pics/u-0.jpg";
    u.socialCode = "0012";
    u.email = "v@z.ir";
    u.phone = "0912";
    u.description = "d";
    u.score = 10.0;
    u.modifiedDate = kLater;
    u.userDevice = "pc";
    u.lastName = "Ziredi";
    u.nickName = "V";
    u.phoneNumbers = std::vector<std::string>{"1111", "2222"};
    u.preDiscount = 2.5;
    u.address = "تهران";
    u.isChecked = true;
    return u;
}

// Name and id are empty texts and not none, because a user without a name cannot be written to
// JSON and one without an id cannot be stored.
User sparseUser() {
    User u = fixtures::person("");
    u.userId = "";
    u.isChecked.reset();
    return u;
}

// The conversion tests rely on these values: the names join to "Vod Ziredi", "2222" becomes a
// further phone and "c-9" the user id.
Customer fullCustomer() {
    Customer c;
    c.firstName = "Vod";
    c.lastName = "Ziredi";
    c.nickName = "V";
    c.phoneNumber = "1111";
    c.phoneNumber2 = "2222";
    c.description = "d";
    c.date = kDate;
    c.score = 5;
    c.customerId = "c-9";
    c.isChecked = true;
    c.modifiedDate = kLater;
    c.imagePath = "/pics/c.jpg";
    return c;
}

// The score is fractional here and whole in the full customer, so both kinds of number are
// covered. The id is empty because storing a customer without one throws.
Customer sparseCustomer() {
    Customer c;
    c.date = kDate;
    c.modifiedDate = kDate;  // written as the time of writing when none
    c.score = 2.5;
    c.customerId = "";
    c.isChecked.reset();
    return c;
}

// Holds two lines, the second with a fractional price and quantity, and two payments, a cheque and
// cash, so lists of more than one record are covered.
Bill fullBill() {
    Purchase second = fullLine();
    second.sale = 5.5;
    second.quantity = 1.5;
    // The outer braces make the optional, the inner ones the vector inside it.
    Bill b = fixtures::bill({fullLine(), second}, {{fullPayment(), fixtures::payment("cash", 2.5)}});
    b.customer = fullUser();
    b.discount = 3;
    b.billId = "b-1";
    b.billNumber = 42;
    b.dueDate = kLater;
    b.isChecked = true;
    b.isDone = true;
    b.description = "d";
    b.modifiedDate = kLater;
    b.inUseId = "pc-1";
    b.user = fullUser();
    b.type = "cost";
    b.deliveryDate = kDate;
    return b;
}

// Flags and dates are reset explicitly so that they are none whatever a new Bill starts with.
Bill sparseBill() {
    Bill b = fixtures::bill({}, std::nullopt);
    b.customer = sparseUser();
    b.isChecked.reset();
    b.isDone.reset();
    b.modifiedDate.reset();
    b.deliveryDate.reset();
    return b;
}

// Carries a full bill inside, so records nested several levels deep go through both forms. One
// flag is true and the other false, which would reveal a swap.
Ledger fullLedger() {
    Ledger l = fixtures::ledger({fullLine()}, {{fullPayment()}}, {fullBill()});
    l.customer = fullUser();
    l.dueDate = kLater;
    l.description = "d";
    l.discount = 1.5;
    l.isChecked = true;
    l.isDone = false;
    l.modifiedDate = kLater;
    l.user = fullUser();
    l.type = "supplier";
    l.title = "t";
    l.balance = "b";
    return l;
}

// Customer, date and id stay set because a ledger cannot be written without them.
Ledger sparseLedger() {
    Ledger l = fixtures::ledger({}, std::nullopt);
    l.customer = sparseUser();
    l.description.reset();
    l.isChecked.reset();
    l.isDone.reset();
    l.modifiedDate = kDate;  // written as the time of writing when none
    return l;
}

// Each record through JSON (toMap, fromMap) and through its stored form.
struct Form {
    const char* name;
    // True when the map must read back unchanged the first time; a sparse record may first gain
    // defaults.
    bool full;
    // The functions hide the record type, so that four different types fit in one list and one
    // loop.
    std::function<Json()> toMap;
    std::function<Json(const Json&)> reread;
    std::function<Json()> storedToMap;
};

// Two of the lambdas keep their own copy of the record, so the form stays usable after the
// argument is gone; reread needs only the type.
template <class T>
Form form(const char* name, bool full, T record) {
    return {name, full, [record] { return record.toMap(); }, [](const Json& m) { return T::fromMap(m).toMap(); },
            [record] { return stored_form::roundTrip(record).toMap(); }};
}

// The field numbers of a stored record, in the order written.
std::vector<int> storedFieldNumbers(const std::vector<uint8_t>& bytes) {
    dorv::BinaryReaderImpl reader(bytes, stored_form::registry());
    reader.readByte();  // type byte
    // The second byte is the field count; that many pairs of number and value follow.
    std::vector<int> numbers(reader.readByte());
    for (int& n : numbers) {
        n = reader.readByte();
        // The value itself is not wanted, but it has to be read to bring the reader to the next
        // field number.
        reader.read();
    }
    return numbers;
}

// Both ends are included: range(8, 12) gives 8, 9, 10, 11 and 12. A start above the end gives an
// empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n) out.push_back(n);
    return out;
}

// The dropped field must be present exactly once, as the count is lowered by one without checking.
// The type byte is the one found in the stored bytes, such as 32 for a bill, not the smaller id
// that handMade takes.
template <class T>
std::vector<uint8_t> withoutField(const T& record, uint8_t dropped, uint8_t typeByte) {
    // Rewrites the stored form with one field left out, as an older or
    // damaged writer would have.
    const auto bytes = stored_form::bytesOf(record);
    dorv::BinaryReaderImpl reader(bytes, stored_form::registry());
    // Skips the stored type byte; the caller's one is written in its place.
    reader.readByte();
    const int count = reader.readByte();
    dorv::BinaryWriterImpl writer(stored_form::registry());
    writer.writeByte(typeByte);
    // The count comes before the fields, so it is written before the loop has met the dropped one.
    writer.writeByte(static_cast<uint8_t>(count - 1));
    for (int i = 0; i < count; ++i) {
        const uint8_t n = reader.readByte();
        // Read ahead of the test below, so that the reader also moves past the value being left
        // out.
        const dorv::Value v = reader.read();
        if (n == dropped) continue;
        writer.writeByte(n);
        writer.write(v);
    }
    const auto out = writer.toBytes();
    return {out.begin(), out.end()};
}

// Gives one text per payment, such as "cheque:700:ch-1", so that lists can be compared with their
// order. The list must be present, as value() throws on none, and each payment needs a method, an
// amount and an id.
std::vector<std::string> paymentIds(const std::optional<std::vector<Payment>>& payments) {
    std::vector<std::string> out;
    for (const auto& p : payments.value()) out.push_back(*p.method + ":" + p.amount->toString() + ":" + *p.paymentId);
    return out;
}

// With no id given, the cheque shows whether conversion supplies one. The amount of 700 enters the
// sums checked later.
Cheque olderCheque(std::optional<std::string> id) {
    Cheque c;
    c.bankName = "ملی";
    c.amount = 700;
    c.chequeDate = kLater;
    c.ownerName = "o";
    c.description = "d";
    c.chequeId = std::move(id);
    c.deliveryDate = kDate;
    c.chequeSerial = "99";
    return c;
}

// Its method is "card", yet the tests expect "cash" once it has become a payment, so the entry's
// own method is not carried over.
Cash olderCash(std::optional<std::string> id) {
    Cash c;
    c.amount = 300;
    c.deliveryDate = kDate;
    c.cashId = std::move(id);
    c.method = "card";
    return c;
}

}  // namespace

TEST(AccountForms, EveryRecordRoundTripsThroughJsonAndItsStoredForm) {
    const std::vector<Form> forms{
        form("full user", true, fullUser()),         form("sparse user", false, sparseUser()),
        form("full customer", true, fullCustomer()), form("sparse customer", false, sparseCustomer()),
        form("full bill", true, fullBill()),         form("sparse bill", false, sparseBill()),
        form("full ledger", true, fullLedger()),     form("sparse ledger", false, sparseLedger()),
    };
    for (const auto& f : forms) {
        const Json map = f.toMap();
        // A sparse record reads back with the JSON reader's defaults, and from then on is stable.
        const Json once = f.full ? map : f.reread(map);
        // Comparing the text also checks the kind of each number, since the JSON library treats 2
        // and 2.0 as equal values but prints them differently.
        EXPECT_EQ(f.reread(once).dump(), once.dump()) << f.name << " through JSON";
        // The stored form fills in no defaults, so here even a sparse record must match its first
        // map.
        EXPECT_EQ(f.storedToMap().dump(), map.dump()) << f.name << " through the box";
    }
}

// In contrast to reading JSON, which supplies defaults, the stored form has to give none back as
// none.
TEST(AccountForms, StoredFormKeepsFieldsThatAreNone) {
    Ledger l = sparseLedger();
    // The fixture sets this date only for the sake of JSON, which would otherwise write the
    // current time; the stored form can hold none.
    l.modifiedDate.reset();
    const Ledger ledger = stored_form::roundTrip(l);
    EXPECT_FALSE(ledger.payments || ledger.description || ledger.isChecked || ledger.modifiedDate || ledger.discount);
    EXPECT_FALSE(stored_form::roundTrip(ledger).payments);  // written back as none

    const Bill bill = stored_form::roundTrip(sparseBill());
    EXPECT_FALSE(bill.payments || bill.isDone || bill.modifiedDate || bill.deliveryDate || bill.discount);

    Customer c = sparseCustomer();
    c.modifiedDate.reset();
    EXPECT_FALSE(stored_form::roundTrip(c).modifiedDate);

    const User user = stored_form::roundTrip(sparseUser());
    EXPECT_FALSE(user.isChecked || user.phoneNumbers || user.score || user.preDiscount);
    // The access list is required, so it comes back as an empty list and not as none.
    EXPECT_EQ(user.accessList, dorv::List{});
}

// Stored records are read by field number, so a changed number would make existing data land in
// the wrong field. The order written is pinned as well.
TEST(AccountForms, StoredFieldNumbersAndOrder) {
    std::vector<int> ledger = {0, 1, 2, 3};
    for (int n : range(8, 12)) ledger.push_back(n);
    for (int n : range(14, 22)) ledger.push_back(n);
    ledger.push_back(13);  // the combined list, written last
    // The numbers 4 to 7 and 18 to 20 do not appear in a written bill.
    std::vector<int> bill = {0, 1, 2, 3};
    for (int n : range(8, 17)) bill.push_back(n);
    for (int n : range(21, 24)) bill.push_back(n);

    EXPECT_EQ(storedFieldNumbers(stored_form::bytesOf(fullLedger())), ledger);
    EXPECT_EQ(storedFieldNumbers(stored_form::bytesOf(fullBill())), bill);
    EXPECT_EQ(storedFieldNumbers(stored_form::bytesOf(fullUser())), range(0, 20));
    EXPECT_EQ(storedFieldNumbers(stored_form::bytesOf(fullCustomer())), range(0, 11));

    // Type ids are part of the stored data: 0, 7, 17 and 1 plus 32.
    EXPECT_EQ(stored_form::bytesOf(fullBill())[0], 32);
    // A ledger's id is 7, and 7 + 32 = 39 is the byte written. The handMade calls below pass the
    // plain 7, while withoutField is given 39.
    EXPECT_EQ(stored_form::bytesOf(fullLedger())[0], 39);
    EXPECT_EQ(stored_form::bytesOf(fullUser())[0], 49);
    EXPECT_EQ(stored_form::bytesOf(fullCustomer())[0], 33);
}

// Expected texts are written out by hand, because a round trip alone would not notice a renamed
// key, a changed order or a number printed in another way.
TEST(AccountForms, GoldenJsonPinsKeyOrderAndNumberKinds) {
    User u = sparseUser();
    u.name = "ناشناس";
    u.score = 0.0;
    u.userId = "0";
    // Fields that are none are written as null with their key kept, except the flag, which becomes
    // 0. The score of 0.0 keeps its decimal point.
    EXPECT_EQ(u.toJson(),
              R"({"name":"ناشناس","userName":null,"password":null,"accessList":[],"userType":"customer",)"
              R"("image":null,"socialCode":null,"email":null,"phone":null,"description":null,"score":0.0,)"
              R"("createDate":"2024-03-20T14:05:09.120","modifiedDate":"2024-03-20T14:05:09.120","userId":"0",)"
              R"("userDevice":null,"lastName":null,"nickName":null,"phoneNumbers":null,"preDiscount":null,)"
              R"("address":null,"isChecked":0})");

    Bill b = sparseBill();
    // One whole and one fractional amount: they must print as 200 and 2.5, not 200.0.
    b.billCashes = std::vector<Number>{200, 2.5};
    // An empty list prints as [], whereas the ledger below has no list and prints null.
    b.payments = std::vector<Payment>{};
    b.discount = 3;
    b.billNumber = 7;
    const std::string user = u.toJson();
    const std::string customer = sparseUser().toJson();
    EXPECT_EQ(b.toJson(), R"({"customer":)" + customer +
                              R"(,"purchases":[],"billCheques":[],"payments":[],"billCashes":[200,2.5],"discount":3,)"
                              R"("billDate":"2024-03-20T14:05:09.120","billId":null,"billNumber":7,"dueDate":null,)"
                              R"("modifiedDate":null,"isChecked":0,"isDone":0,"description":null,"inUseId":null,)"
                              R"("user":null,"type":null,"deliveryDate":null})");

    Ledger l = sparseLedger();
    l.discount = 2.0;
    // The payments come last here, while in a bill they stand before the cash amounts. The
    // discount prints as 2.0 because it was set as a real number.
    EXPECT_EQ(l.toJson(), R"({"customer":)" + customer +
                              R"(,"purchases":[],"cheques":[],"cashes":[],"bills":[],)"
                              R"("ledgerDate":"2024-03-20T14:05:09.120","ledgerId":"l-1","dueDate":null,)"
                              R"("modifiedDate":"2024-03-20T14:05:09.120","description":null,"discount":2.0,)"
                              R"("isChecked":0,"isDone":0,"user":null,"type":null,"title":null,"balance":null,)"
                              R"("payments":null})");

    EXPECT_EQ(sparseCustomer().toJson(),
              R"({"firstName":"","lastName":null,"nickName":null,"phoneNumber":null,"phoneNumber2":null,)"
              R"("description":null,"date":"2024-03-20T14:05:09.120","modifiedDate":"2024-03-20T14:05:09.120",)"
              R"("score":2.5,"customerId":"","imagePath":null,"isChecked":0})");
}

// The full name keeps the space even without a last name, so "Vod" alone gives "Vod " whether the
// last name is none or empty. For phones the two cases differ: none gives an empty text, an empty
// list gives "[]".
TEST(PeopleNames, FullNameAndPhones) {
    struct Case {
        std::optional<std::string> lastName;
        std::optional<std::vector<std::string>> phones;
        const char *fullName, *phoneText;
    };
    const std::vector<Case> cases{
        {"Ziredi", std::vector<std::string>{"1111", "2222"}, "Vod Ziredi", "[1111, 2222]"},
        {std::nullopt, std::vector<std::string>{}, "Vod ", "[]"},
        {"", std::nullopt, "Vod ", ""},
    };
    for (const auto& c : cases) {
        User u = fixtures::person("Vod");
        u.lastName = c.lastName;
        u.phoneNumbers = c.phones;
        EXPECT_EQ(u.fullName(), c.fullName);
        EXPECT_EQ(u.phones(), c.phoneText);
    }
    // Taken before the user is made, as a lower bound for its creation date, whose exact value
    // cannot be known.
    const auto before = now().micros;
    const User unknown = User::getDefaultUser();
    EXPECT_EQ(unknown.fullName(), "ناشناس ");
    EXPECT_EQ(unknown.userId, "0");
    EXPECT_EQ(unknown.userType, "customer");
    EXPECT_EQ(unknown.password, "");
    EXPECT_EQ(unknown.userName, "");
    EXPECT_EQ(unknown.score, 0.0);
    EXPECT_GE(unknown.createDate->micros, before);
    // Both dates must hold the very same instant, so they cannot come from separate clock
    // readings.
    EXPECT_EQ(unknown.modifiedDate->micros, unknown.createDate->micros);
    // A new ledger already has a customer to name, the same unknown one as above.
    EXPECT_EQ(Ledger().customerFullName(), "ناشناس ");
    EXPECT_EQ(fullCustomer().fullName(), "Vod Ziredi");
}

// Shows what the JSON reader puts in for absent keys. The defaults differ between fields and
// records, so each is pinned on its own.
TEST(AccountForms, JsonDefaultsAndFlags) {
    const auto before = now().micros;
    // These three keys are the ones a user map must have; leaving one out throws, as the last test
    // shows.
    const Json emptyUser = Json::parse(R"({"accessList":[],"createDate":"2024-03-20","modifiedDate":"2024-03-20"})");
    const User u = User::fromMap(emptyUser);
    EXPECT_EQ(u.userId, "0");
    EXPECT_EQ(u.password, "");
    EXPECT_EQ(u.name, "");
    EXPECT_EQ(u.phoneNumbers, std::vector<std::string>{});
    EXPECT_EQ(u.preDiscount, 0.0);
    // The score stays none when absent, unlike the discount above, which becomes 0.0.
    EXPECT_FALSE(u.score);
    EXPECT_EQ(
        User::fromJson(R"({"accessList":[],"createDate":"2024-03-20","modifiedDate":"2024-03-20","score":10})").score,
        10.0);  // any number in a real field

    // A bill map needs only these four keys; everything else falls back to a default.
    const Json bare =
        Json::parse(R"({"customer":)" + sparseUser().toJson() + R"(,"purchases":[],"billCheques":[],"billCashes":[]})");
    const Bill b = Bill::fromMap(bare);
    EXPECT_TRUE(b.payments && b.payments->empty());
    // A missing bill date is taken as the time of reading.
    EXPECT_GE(b.billDate->micros, before);
    EXPECT_GE(b.modifiedDate->micros, before);
    EXPECT_FALSE(b.deliveryDate || b.dueDate || b.user);
    EXPECT_EQ(b.billNumber, 0);
    EXPECT_EQ(b.discount, Number(0));
    EXPECT_EQ(b.billId, "");
    // A change date that is present but unreadable becomes none and not the current time. A
    // ledger's due date is stricter: the same "soon" there throws.
    Json badDate = bare;
    badDate["modifiedDate"] = "soon";
    EXPECT_FALSE(Bill::fromMap(badDate).modifiedDate);

    const Ledger l = Ledger::fromMap(Json::parse(R"({"customer":)" + sparseUser().toJson() + R"(,"dueDate":null})"));
    // A ledger without a date gets this fixed one, not the time of reading as a bill does.
    EXPECT_EQ(toIso8601(*l.ledgerDate), "2000-03-18T22:01:05.238");
    EXPECT_FALSE(l.dueDate);
    EXPECT_GE(l.modifiedDate->micros, before);
    EXPECT_EQ(l.description, "");
    EXPECT_EQ(l.discount, Number(0));
    EXPECT_TRUE(l.payments && l.payments->empty());
    EXPECT_EQ(l.ledgerId, "");

    // A flag is set by 1 (or, read leniently, true); 0, a missing key or "1" leave it clear.
    for (const auto& [value, set] :
         std::vector<std::pair<Json, bool>>{{1, true}, {true, true}, {0, false}, {"1", false}}) {
        // Both maps are made anew on each pass, so a flag from the pass before cannot linger.
        Json bill = bare, ledger = Json::parse(R"({"customer":)" + sparseUser().toJson() + "}");
        bill["isDone"] = value;
        ledger["isChecked"] = value;
        EXPECT_EQ(Bill::fromMap(bill).isDone, set) << value;
        EXPECT_EQ(Ledger::fromMap(ledger).isChecked, set) << value;
    }
}

// A map with a non-null "firstName" is read as an older customer and turned into a user. Such a
// map needs no access list, but it still needs its date.
TEST(OlderShapes, CustomerMapsBecomeUsers) {
    const auto before = now().micros;
    const User u =
        User::fromJson(R"({"firstName":"Vod","lastName":"Ziredi","phoneNumber":"1111","phoneNumber2":"2222",)"
                       R"("customerId":"c-9","date":"2024-03-20T14:05:09.120","score":7})");
    // Both names go into the one field. If the last name were also kept apart, fullName() would
    // give "Vod Ziredi Ziredi".
    EXPECT_EQ(u.name, "Vod Ziredi");
    EXPECT_FALSE(u.lastName);  // inside the name
    EXPECT_EQ(u.userId, "c-9");
    EXPECT_EQ(u.phone, "1111");
    EXPECT_EQ(u.phoneNumbers, std::vector<std::string>{"2222"});  // the second phone is kept
    EXPECT_EQ(u.userType, "customer");
    EXPECT_EQ(u.password, "");
    EXPECT_EQ(u.createDate->micros, kDate.micros);
    // The map holds no change date, so the time of reading is used, while the creation date comes
    // from the customer's own date.
    EXPECT_GE(u.modifiedDate->micros, before);
    // The map's score of 7 is not taken over.
    EXPECT_FALSE(u.score);
    EXPECT_EQ(u.isChecked, false);

    // Of the customer's keys only the date is given; the texts come back empty and the score as 0.
    const Customer c = Customer::fromMap(Json::parse(R"({"date":"2024-03-20"})"));
    EXPECT_EQ(c.score, Number(0));
    EXPECT_EQ(c.lastName, "");
    EXPECT_EQ(c.customerId, "");
    EXPECT_FALSE(User::fromCustomer(c).phoneNumbers);  // no second phone to keep

    // "firstName": null is no older customer map.
    const User plain = User::fromJson(
        R"({"firstName":null,"name":"n","accessList":[],"createDate":"2024-03-20","modifiedDate":"2024-03-20"})");
    EXPECT_EQ(plain.name, "n");
}

TEST(OlderShapes, ChequeAndCashListsInJsonBecomePayments) {
    const std::string customer = fullCustomer().toJson();  // an older customer map inside
    Json bill = Json::parse(R"({"customer":)" + customer + R"(,"purchases":[],"billCashes":[200,50.5]})");
    bill["billCheques"] = Json::array({olderCheque("ch-1").toMap()});
    bill["payments"] = Json::array({fullPayment().toMap()});
    const Bill b = Bill::fromMap(bill);
    // One payment, one cheque and two cash amounts make four. The order is fixed: existing
    // payments first, then cheques, then cash.
    ASSERT_EQ(b.payments.value().size(), 4u);
    EXPECT_EQ(paymentIds(b.payments)[0], "cheque:5000:pay-1");
    EXPECT_EQ(paymentIds(b.payments)[1], "cheque:700:ch-1");
    EXPECT_EQ((*b.payments)[2].amount, Number(200));
    EXPECT_EQ((*b.payments)[3].amount, Number(50.5));
    // Bare cash amounts have no ids, so each must receive one of its own.
    EXPECT_NE((*b.payments)[2].paymentId, (*b.payments)[3].paymentId);
    EXPECT_EQ((*b.payments)[2].method, "cash");
    // The older lists must be empty after conversion, otherwise writing the bill and reading it
    // again would add the same payments twice.
    EXPECT_TRUE(b.billCheques->empty() && b.billCashes->empty());
    EXPECT_EQ(b.customer->name, "Vod Ziredi");
    // The cheque among the payments and the converted one: 5000 + 700 = 5700.
    EXPECT_EQ(b.chequeSum().toString(), "5700");
    // The two cash amounts: 200 + 50.5 = 250.5.
    EXPECT_EQ(b.cashSum().toString(), "250.5");
    EXPECT_EQ(paymentIds(Bill::fromJson(b.toJson()).payments), paymentIds(b.payments));  // each once

    Json ledger = Json::parse(R"({"customer":)" + customer + "}");
    ledger["payments"] = Json::array({fixtures::payment("card", 200, "P").toMap()});
    ledger["cheques"] = Json::array({olderCheque("C").toMap()});
    ledger["cashes"] = Json::array({olderCash("K").toMap()});
    const Ledger l = Ledger::fromMap(ledger);
    // The cash entry was made with the method "card" but appears as "cash", and it keeps its own
    // id "K".
    const std::vector<std::string> expected{"card:200:P", "cheque:700:C", "cash:300:K"};
    EXPECT_EQ(paymentIds(l.payments), expected);
    EXPECT_TRUE(l.cheques->empty() && l.cashes->empty());
    EXPECT_EQ(paymentIds(Ledger::fromJson(l.toJson()).payments), expected);
}

// Extra fields are added behind a complete set, so the user holds fields 15 and 17 twice and one
// number it does not know.
TEST(OlderShapes, StoredFieldsRepeatedUnknownOrAsPlainLists) {
    const User user = fullUser();
    stored_form::Fields fields = stored_form::fieldsOf(stored_form::bytesOf(user));
    fields.push_back({15, "Later"});                     // the last name again: the later one counts
    fields.push_back({17, dorv::List{"1", "2"}});         // further phones as a plain list of texts
    fields.push_back({99, dorv::List{"no field", 1.5}});  // a number no field reads
    // The plain type id 17 is given here, not the byte 49 that a stored user starts with.
    const User read = stored_form::read<User>(stored_form::handMade(17, fields));
    EXPECT_EQ(read.lastName, "Later");
    EXPECT_EQ(read.phoneNumbers, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(read.name, user.name);
    // The unknown field 99 must not disturb the fields around it, so the rest of the user has to
    // read as before.
    EXPECT_EQ(read.createDate, user.createDate);
}

TEST(OlderShapes, StoredOlderBillsAndAccountsAreConverted) {
    // Older versions stored the counter-party as a customer record and kept
    // cheques and cash apart from payments, with no payment list at all.
    using stored_form::object;
    using stored_form::objects;
    // The cash amounts may be stored as a list of mixed values or as a list of doubles, and both
    // must give the same bill.
    for (const dorv::Value& cashes : {dorv::Value(dorv::List{200, 50.5}), dorv::Value(dorv::DoubleList{200.0, 50.5})}) {
        const Bill b = stored_form::read<Bill>(stored_form::handMade(
            0, {{0, object(fullCustomer())},
                {1, objects(fixtures::line(1000, 1))},
                {2, objects(olderCheque("ch-1"), olderCheque(std::nullopt))},
                {3, cashes},
                {9, kDate}}));
        EXPECT_EQ(b.customer->name, "Vod Ziredi");
        EXPECT_EQ(b.customer->userId, "c-9");
        EXPECT_EQ(b.customer->phoneNumbers, std::vector<std::string>{"2222"});
        // Two cheques and two cash amounts, with no payment list stored to add to.
        ASSERT_EQ(b.payments.value().size(), 4u);
        EXPECT_EQ(paymentIds(b.payments)[0], "cheque:700:ch-1");
        EXPECT_FALSE((*b.payments)[1].paymentId->empty());  // a cheque stored without id gets one
        EXPECT_TRUE(b.billCheques->empty() && b.billCashes->empty());
        EXPECT_EQ(b.payable().toString(), "-650.5");  // 1000 less 1400 in cheques and 250.5 in cash
        // A second trip must neither convert anything again nor replace the ids made up the first
        // time.
        EXPECT_EQ(paymentIds(stored_form::roundTrip(b).payments), paymentIds(b.payments));
    }

    const Ledger l = stored_form::read<Ledger>(stored_form::handMade(
        7, {{0, object(fullCustomer())},
            {1, dorv::List{}},
            {2, objects(olderCheque("C"))},
            {3, objects(olderCash("K"), olderCash(std::nullopt))},
            {8, dorv::List{}},
            {9, kDate},
            {10, "old"},
            {13, dorv::List{"whatever it held"}}}));
    EXPECT_EQ(l.customer->name, "Vod Ziredi");
    // One cheque and two cash entries make three; the text held in field 13 adds no payment and
    // raises no error.
    ASSERT_EQ(l.payments.value().size(), 3u);
    EXPECT_EQ(paymentIds(l.payments)[0], "cheque:700:C");
    EXPECT_EQ(paymentIds(l.payments)[1], "cash:300:K");
    EXPECT_FALSE((*l.payments)[2].paymentId->empty());
    EXPECT_TRUE(l.cheques->empty() && l.cashes->empty());
    // 700 for the cheque and twice 300 in cash.
    EXPECT_EQ(l.paymentsSum().toString(), "1300");
    EXPECT_EQ(paymentIds(stored_form::roundTrip(l).payments), paymentIds(l.payments));
}

// Each edit changes a different part of a copy, down to a payment of a bill inside the ledger, so
// a part shared at any of these depths would show as a change in the source.
TEST(LedgerCopy, CopiesShareNothingWithTheirSource) {
    const Ledger source = fullLedger();
    const std::string before = source.toJson();
    const std::vector<std::pair<const char*, std::function<void(Ledger&)>>> edits{
        {"line quantity", [](Ledger& l) { l.purchases->front().quantity = 9.0; }},
        {"a bill's payment", [](Ledger& l) { l.bills->front().payments->front().amount = 1; }},
        {"a bill's line", [](Ledger& l) { l.bills->front().purchases->clear(); }},
        {"payment amount", [](Ledger& l) { l.payments->front().amount = 1; }},
        {"payment list", [](Ledger& l) { l.payments.reset(); }},
        {"counter-party", [](Ledger& l) { l.customer->name = "other"; }},
        {"older cheques", [](Ledger& l) { l.cheques->push_back(olderCheque("x")); }},
        {"user", [](Ledger& l) { l.user.reset(); }},
    };
    for (const auto& [name, edit] : edits) {
        Ledger copy = source.copyWith();
        // The copy must match before it is edited, or the next check would prove nothing.
        EXPECT_EQ(copy.toJson(), before) << name;
        edit(copy);
        // Makes sure the edit really took effect; one without effect would let the check on the
        // source pass for no reason.
        EXPECT_NE(copy.toJson(), before) << name;
        EXPECT_EQ(source.toJson(), before) << name;
    }
    // Copying must not turn a missing payment list into an empty one.
    Ledger noPayments = sparseLedger();
    EXPECT_FALSE(noPayments.copyWith().payments);
}

// Each case breaks one requirement, when writing, reading stored fields or reading JSON, and must
// end in RecordError.
TEST(AccountForms, NoneWhereNoneMayNotBeFailsCleanly) {
    // Takes the record by value and a pointer to the member to clear, so one helper serves all
    // record types and the caller's record is left alone.
    const auto without = [](auto record, auto field) {
        (record.*field).reset();
        return record;
    };
    // The extra text must begin with a comma. A key named again there, such as "accessList":{},
    // counts over the good one given here.
    const auto userMap = [](const char* extra) {
        return std::string(R"({"accessList":[],"createDate":"2024-03-20","modifiedDate":"2024-03-20")") + extra + "}";
    };
    const std::string customer = sparseUser().toJson();
    // Gives a readable bill map, so that with the extra text added only the extra can be at fault.
    const auto billMap = [&](const char* extra) {
        return R"({"customer":)" + customer + R"(,"purchases":[],"billCheques":[],"billCashes":[])" + extra + "}";
    };
    // A stored bill with its required fields, then the given ones (a later
    // number counts over an earlier one).
    const auto storedBill = [](const stored_form::Fields& more) {
        stored_form::Fields fields{
            {0, stored_form::object(fullUser())}, {1, dorv::List{}}, {2, dorv::List{}}, {3, dorv::List{}}, {9, kDate}};
        // Appended after the required fields, because the later of two equal numbers is the one
        // that counts.
        fields.insert(fields.end(), more.begin(), more.end());
        // The fields are captured by value, since the local list is gone by the time the case
        // runs.
        return [fields] { stored_form::read<Bill>(stored_form::handMade(0, fields)); };
    };
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"bill without customer", [&] { without(fullBill(), &Bill::customer).toMap(); }},
        {"bill without date", [&] { without(fullBill(), &Bill::billDate).toJson(); }},
        {"bill without lines", [&] { without(fullBill(), &Bill::purchases).toMap(); }},
        {"storing a bill without customer", [&] { stored_form::bytesOf(without(fullBill(), &Bill::customer)); }},
        {"storing a bill without cash list", [&] { stored_form::bytesOf(without(fullBill(), &Bill::billCashes)); }},
        {"storing a cash amount that is not finite",
         [&] {
             // Starts from a bill that can be stored, so that the amount which is not a number is
             // the only reason to fail.
             Bill b = sparseBill();
             b.billCashes = std::vector<Number>{std::numeric_limits<double>::quiet_NaN()};
             stored_form::bytesOf(b);
         }},
        {"ledger without id", [&] { without(fullLedger(), &Ledger::ledgerId).toMap(); }},
        {"ledger without date", [&] { without(fullLedger(), &Ledger::ledgerDate).toMap(); }},
        {"storing a ledger without id", [&] { stored_form::bytesOf(without(fullLedger(), &Ledger::ledgerId)); }},
        {"storing a ledger without bills", [&] { stored_form::bytesOf(without(fullLedger(), &Ledger::bills)); }},
        {"user without name", [&] { without(fullUser(), &User::name).toMap(); }},
        {"user without type", [&] { without(fullUser(), &User::userType).toMap(); }},
        {"storing a user without id", [&] { stored_form::bytesOf(without(fullUser(), &User::userId)); }},
        {"storing a user without access list", [&] { stored_form::bytesOf(without(fullUser(), &User::accessList)); }},
        {"storing a customer without id",
         [&] { stored_form::bytesOf(without(fullCustomer(), &Customer::customerId)); }},
        {"stored bill lacking its customer", [&] { stored_form::read<Bill>(withoutField(fullBill(), 0, 32)); }},
        {"stored ledger lacking its id", [&] { stored_form::read<Ledger>(withoutField(fullLedger(), 10, 39)); }},
        {"stored user lacking its creation date", [&] { stored_form::read<User>(withoutField(fullUser(), 11, 49)); }},
        {"stored counter-party of another type",
         [&] {
             // The ware is filled in so that it can be stored itself; the failure must come from
             // finding a ware where the bill expects its customer.
             Ware ware;
             ware.wareName = ware.unit = ware.category = "";
             ware.cost = ware.sale = ware.quantity = 0;
             ware.date = kDate;
             stored_form::read<Bill>(stored_form::handMade(0, {{0, stored_form::object(ware)},
                                                               {1, dorv::List{}},
                                                               {2, dorv::List{}},
                                                               {3, dorv::List{}},
                                                               {9, kDate}}));
         }},
        {"stored bill line of another record type", storedBill({{1, stored_form::objects(fullPayment())}})},
        {"stored bill line that is none", storedBill({{1, dorv::List{dorv::Value()}}})},
        {"stored bill lines that are no list", storedBill({{1, "lines"}})},
        {"stored bill id that is no text", storedBill({{10, 5}})},
        {"stored user phone list holding a number",
         [] {
             // The other required fields of a user are present, leaving the number 2 among the
             // phones as the only fault.
             stored_form::read<User>(stored_form::handMade(
                 17, {{0, "n"}, {3, dorv::List{}}, {4, "customer"}, {11, kDate}, {12, kDate}, {13, "u"},
                      {17, dorv::List{"1", 2}}}));
         }},
        {"bill map without older cheques",
         [&] { Bill::fromJson(R"({"customer":)" + customer + R"(,"purchases":[],"billCashes":[]})"); }},
        {"bill map without customer", [&] { Bill::fromJson(R"({"purchases":[],"billCheques":[],"billCashes":[]})"); }},
        {"bill customer not a map",
         [&] { Bill::fromJson(R"({"customer":1,"purchases":[],"billCheques":[],"billCashes":[]})"); }},
        {"bill lines not a list",
         [&] {
             // An empty object is not accepted in place of an empty list.
             Bill::fromJson(R"({"customer":)" + customer + R"(,"purchases":{},"billCheques":[],"billCashes":[]})");
         }},
        {"bill cash amount as text",
         [&] {
             // A number written as text is refused and not converted.
             Bill::fromJson(R"({"customer":)" + customer + R"(,"purchases":[],"billCheques":[],"billCashes":["5"]})");
         }},
        {"bill number not whole", [&] { Bill::fromJson(billMap(R"(,"billNumber":1.5)")); }},
        {"bill user not a map", [&] { Bill::fromJson(billMap(R"(,"user":5)")); }},
        {"bill older cheque without id",
         [&] {
             // In JSON an older cheque must carry its id, while a stored one without an id is
             // given a new one.
             Json m = Json::parse(billMap(""));
             Json cheque = olderCheque("x").toMap();
             cheque.erase("chequeId");
             m["billCheques"] = Json::array({cheque});
             Bill::fromMap(m);
         }},
        {"ledger map without customer", [] { Ledger::fromJson("{}"); }},
        {"ledger due date that is no date",
         [&] { Ledger::fromJson(R"({"customer":)" + customer + R"(,"dueDate":"soon"})"); }},
        {"ledger bills not a list", [&] { Ledger::fromJson(R"({"customer":)" + customer + R"(,"bills":3})"); }},
        {"ledger text as payments", [&] { Ledger::fromJson(R"({"customer":)" + customer + R"(,"payments":["x"]})"); }},
        {"user map without access list",
         [] { User::fromJson(R"({"createDate":"2024-03-20","modifiedDate":"2024-03-20"})"); }},
        {"user access list not a list", [&] { User::fromJson(userMap(R"(,"accessList":{})")); }},
        {"user without creation date", [] { User::fromJson(R"({"accessList":[],"modifiedDate":"2024-03-20"})"); }},
        {"user change date that is no date", [&] { User::fromJson(userMap(R"(,"modifiedDate":"soon")")); }},
        {"user score as text", [&] { User::fromJson(userMap(R"(,"score":"10")")); }},
        {"older customer map without date", [] { User::fromJson(R"({"firstName":"Vod"})"); }},
        {"user from a JSON array", [] { User::fromJson("[]"); }},
    };
    // An exception of another type also fails the case, so errors of the JSON library or of an
    // empty optional must not come through as they are.
    for (const auto& [name, run] : cases) EXPECT_THROW(run(), RecordError) << name;
}
