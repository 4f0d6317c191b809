/*
 * Converts the older customer records between memory, JSON and the store, and joins their names
 * for display. The stored form goes through a field table, the JSON form through toMap and
 * fromMap. Missing dates are treated differently: the creation date is required, while the date of
 * modification falls back to the current time.
 */
#include "customer.h"

#include "field_table.h"
#include "json_values.h"

namespace model {

namespace {

const FieldTable<Customer>& customerFields() {
    static const FieldTable<Customer> table("Customer", {
        field(0, "firstName", &Customer::firstName, kRequired),
        field(1, "lastName", &Customer::lastName),
        field(2, "nickName", &Customer::nickName),
        field(3, "phoneNumber", &Customer::phoneNumber),
        field(4, "phoneNumber2", &Customer::phoneNumber2),
        field(5, "description", &Customer::description),
        field(6, "date", &Customer::date, kRequired),
        field(7, "score", &Customer::score, kRequired),
        field(8, "customerId", &Customer::customerId, kRequired),
        field(9, "isChecked", &Customer::isChecked),
        field(10, "modifiedDate", &Customer::modifiedDate),
        field(11, "imagePath", &Customer::imagePath),
    });
    return table;
}

}  // namespace

// A missing part counts as empty but the blank stays: first name "Ann" without a last name gives
// "Ann " with a blank at the end, and no names at all give a single blank. Code that compares
// names or tests for an empty one must allow for this.
std::string Customer::fullName() const { return firstName.value_or("") + " " + lastName.value_or(""); }

Json Customer::toMap() const {
    Json m = jsonMap(12);
    // The first name, date, score and customerId are the fields the table marks as required. A new
    // Customer has defaults for the first three, so the id is the one a caller must set.
    m["firstName"] = requireSet(firstName, "Customer", "firstName");
    m["lastName"] = jsonOptional(lastName);
    m["nickName"] = jsonOptional(nickName);
    m["phoneNumber"] = jsonOptional(phoneNumber);
    m["phoneNumber2"] = jsonOptional(phoneNumber2);
    m["description"] = jsonOptional(description);
    m["date"] = jsonDate(requireSet(date, "Customer", "date"));
    m["modifiedDate"] = jsonDate(modifiedDate ? *modifiedDate : now());
    m["score"] = jsonNumber(requireSet(score, "Customer", "score"));
    m["customerId"] = requireSet(customerId, "Customer", "customerId");
    m["imagePath"] = jsonOptional(imagePath);
    m["isChecked"] = jsonFlag(isChecked);
    return m;
}

std::string Customer::toJson() const { return toMap().dump(); }

Customer Customer::fromMap(JsonView map) {
    const JsonFields f(map, "Customer");
    Customer c;
    c.firstName = f.text({"firstName"});
    c.lastName = f.text({"lastName"});
    c.nickName = f.text({"nickName"});
    c.phoneNumber = f.text({"phoneNumber"});
    c.phoneNumber2 = f.text({"phoneNumber2"});
    c.description = f.text({"description"});
    c.date = f.requiredDate("date");
    c.score = f.number("score");
    c.customerId = f.text({"customerId"});
    c.isChecked = f.flag("isChecked");
    // Reading the same map twice can give two different times when the date is missing, so it
    // cannot serve to tell whether two such records are equal.
    c.modifiedDate = f.optDate({"modifiedDate"}).value_or(now());
    c.imagePath = f.optText({"imagePath"});
    return c;
}

void Customer::writeStored(dorv::BinaryWriter& writer) const { customerFields().write(writer, *this); }

Customer Customer::readStored(dorv::BinaryReader& reader) { return customerFields().read(reader); }

}  // namespace model
