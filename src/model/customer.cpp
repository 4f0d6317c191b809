#include "customer.h"

#include "record_codec.h"

namespace model {

std::string Customer::fullName() const { return firstName.value_or("") + " " + lastName.value_or(""); }

Json Customer::toMap() const {
    Json m = jsonMap();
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

Customer Customer::fromMap(const Json& map) {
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
    c.modifiedDate = f.optDate({"modifiedDate"}).value_or(now());
    c.imagePath = f.optText({"imagePath"});
    return c;
}

void Customer::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "Customer", 12);
    w.text(0, "firstName", w.required(firstName, "firstName"));
    w.text(1, "lastName", lastName);
    w.text(2, "nickName", nickName);
    w.text(3, "phoneNumber", phoneNumber);
    w.text(4, "phoneNumber2", phoneNumber2);
    w.text(5, "description", description);
    w.date(6, "date", w.required(date, "date"));
    w.number(7, "score", w.required(score, "score"));
    w.text(8, "customerId", w.required(customerId, "customerId"));
    w.flag(9, "isChecked", isChecked);
    w.date(10, "modifiedDate", modifiedDate);
    w.text(11, "imagePath", imagePath);
}

Customer Customer::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "Customer");
    Customer c;
    c.firstName = f.required(f.optText(0, "firstName"), "firstName");
    c.lastName = f.optText(1, "lastName");
    c.nickName = f.optText(2, "nickName");
    c.phoneNumber = f.optText(3, "phoneNumber");
    c.phoneNumber2 = f.optText(4, "phoneNumber2");
    c.description = f.optText(5, "description");
    c.date = f.required(f.optDate(6, "date"), "date");
    c.score = f.required(f.optNumber(7, "score"), "score");
    c.customerId = f.required(f.optText(8, "customerId"), "customerId");
    c.isChecked = f.optFlag(9, "isChecked");
    c.modifiedDate = f.optDate(10, "modifiedDate");
    c.imagePath = f.optText(11, "imagePath");
    return c;
}

}  // namespace model
