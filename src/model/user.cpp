#include "user.h"

#include "customer.h"
#include "record_codec.h"

namespace model {

namespace {

// A list of values in any of the store's list encodings, as plain values.
std::optional<dorv::List> anyList(const RecordFields& f, uint8_t n, const char* name) {
    const dorv::Value& v = f.at(n);
    if (v.isNull()) return std::nullopt;
    const auto copy = [](const auto& typed) { return dorv::List(typed.begin(), typed.end()); };
    if (const auto* l = v.getIf<dorv::List>()) return *l;
    if (const auto* l = v.getIf<dorv::StringList>()) return copy(*l);
    if (const auto* l = v.getIf<dorv::IntList>()) return copy(*l);
    if (const auto* l = v.getIf<dorv::DoubleList>()) return copy(*l);
    if (const auto* l = v.getIf<dorv::BoolList>()) {
        dorv::List out;
        for (bool b : *l) out.emplace_back(b);
        return out;
    }
    f.fail(name, "a list");
}

}  // namespace

User User::getDefaultUser() {
    User u;
    u.name = "ناشناس";
    u.userName = "";
    u.password = "";
    u.userType = "customer";
    u.score = 0.0;
    u.createDate = now();
    u.modifiedDate = u.createDate;
    u.userId = "0";
    u.isChecked = false;
    return u;
}

User User::fromCustomer(const Customer& customer) {
    User u;
    u.name = customer.fullName();  // the last name is inside the name
    u.userId = customer.customerId;
    u.nickName = customer.nickName;
    u.createDate = customer.date;
    u.modifiedDate = customer.modifiedDate ? *customer.modifiedDate : now();
    u.description = customer.description;
    u.image = customer.imagePath;
    u.phone = customer.phoneNumber;
    // The older record's second phone would otherwise be lost.
    if (!customer.phoneNumber2.value_or("").empty()) u.phoneNumbers = std::vector{*customer.phoneNumber2};
    u.userType = "customer";
    u.password = "";
    return u;
}

std::string User::fullName() const { return name.value_or("") + " " + lastName.value_or(""); }

std::string User::phones() const {
    if (!phoneNumbers) return "";
    std::string text = "[";
    for (std::size_t i = 0; i < phoneNumbers->size(); ++i) text += (i ? ", " : "") + (*phoneNumbers)[i];
    return text + "]";
}

Json User::toMap() const {
    const auto need = [](const auto& v, const char* field) -> const auto& { return requireSet(v, "User", field); };
    Json m = jsonMap();
    m["name"] = need(name, "name");
    m["userName"] = jsonOptional(userName);
    m["password"] = jsonOptional(password);
    m["accessList"] = jsonFromValue(need(accessList, "accessList"));
    m["userType"] = need(userType, "userType");
    m["image"] = jsonOptional(image);
    m["socialCode"] = jsonOptional(socialCode);
    m["email"] = jsonOptional(email);
    m["phone"] = jsonOptional(phone);
    m["description"] = jsonOptional(description);
    m["score"] = jsonOptional(score);
    m["createDate"] = jsonDate(need(createDate, "createDate"));
    m["modifiedDate"] = jsonDate(need(modifiedDate, "modifiedDate"));
    m["userId"] = need(userId, "userId");
    m["userDevice"] = jsonOptional(userDevice);
    m["lastName"] = jsonOptional(lastName);
    m["nickName"] = jsonOptional(nickName);
    m["phoneNumbers"] = jsonOptional(phoneNumbers);
    m["preDiscount"] = jsonOptional(preDiscount);
    m["address"] = jsonOptional(address);
    m["isChecked"] = jsonFlag(isChecked);
    return m;
}

User User::fromMap(const Json& map) {
    const JsonFields f(map, "User");
    if (f.has("firstName")) return fromCustomer(Customer::fromMap(map));
    User u;
    u.name = f.text({"name"});
    u.userName = f.optText({"userName"});
    u.password = f.text({"password"});
    const Json* access = f.find({"accessList"});
    if (!access || !access->is_array()) f.fail("accessList", "a list");
    u.accessList = valueFromJson(*access).as<dorv::List>();
    u.userType = f.text({"userType"});
    u.image = f.optText({"image"});
    u.socialCode = f.optText({"socialCode"});
    u.email = f.optText({"email"});
    u.phone = f.optText({"phone"});
    u.description = f.optText({"description"});
    u.score = f.optReal("score");
    u.createDate = f.requiredDate("createDate");
    u.modifiedDate = f.requiredDate("modifiedDate");
    u.userId = f.text({"userId"}, "0");
    u.userDevice = f.optText({"userDevice"});
    u.lastName = f.optText({"lastName"});
    u.nickName = f.optText({"nickName"});
    u.phoneNumbers = f.optTextList("phoneNumbers").value_or(std::vector<std::string>{});
    u.preDiscount = f.optReal("preDiscount").value_or(0.0);
    u.address = f.optText({"address"});
    u.isChecked = f.flag("isChecked");
    return u;
}

User User::fromJson(const std::string& text) { return fromMap(parseJsonObject(text, "User")); }

void User::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "User", 21);
    w.text(0, "name", w.required(name, "name"));
    w.text(1, "userName", userName);
    w.text(2, "password", password);
    w.field(3, "accessList", w.required(accessList, "accessList"));
    w.text(4, "userType", w.required(userType, "userType"));
    w.text(5, "image", image);
    w.text(6, "socialCode", socialCode);
    w.text(7, "email", email);
    w.text(8, "phone", phone);
    w.text(9, "description", description);
    w.real(10, "score", score);
    w.date(11, "createDate", w.required(createDate, "createDate"));
    w.date(12, "modifiedDate", w.required(modifiedDate, "modifiedDate"));
    w.text(13, "userId", w.required(userId, "userId"));
    w.text(14, "userDevice", userDevice);
    w.text(15, "lastName", lastName);
    w.text(16, "nickName", nickName);
    w.textList(17, "phoneNumbers", phoneNumbers);
    w.real(18, "preDiscount", preDiscount);
    w.text(19, "address", address);
    w.flag(20, "isChecked", isChecked);
}

User User::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "User");
    User u;
    u.name = f.required(f.optText(0, "name"), "name");
    u.userName = f.optText(1, "userName");
    u.password = f.optText(2, "password");
    u.accessList = f.required(anyList(f, 3, "accessList"), "accessList");
    u.userType = f.required(f.optText(4, "userType"), "userType");
    u.image = f.optText(5, "image");
    u.socialCode = f.optText(6, "socialCode");
    u.email = f.optText(7, "email");
    u.phone = f.optText(8, "phone");
    u.description = f.optText(9, "description");
    u.score = f.optReal(10, "score");
    u.createDate = f.required(f.optDate(11, "createDate"), "createDate");
    u.modifiedDate = f.required(f.optDate(12, "modifiedDate"), "modifiedDate");
    u.userId = f.required(f.optText(13, "userId"), "userId");
    u.userDevice = f.optText(14, "userDevice");
    u.lastName = f.optText(15, "lastName");
    u.nickName = f.optText(16, "nickName");
    u.phoneNumbers = f.optTextList(17, "phoneNumbers");
    u.preDiscount = f.optReal(18, "preDiscount");
    u.address = f.optText(19, "address");
    u.isChecked = f.optFlag(20, "isChecked");
    return u;
}

std::optional<User> storedPerson(const RecordFields& fields, uint8_t number, const char* name) {
    if (const auto* o = fields.at(number).getIf<dorv::ObjectPtr>())
        if (const auto* customer = dynamic_cast<const Customer*>(o->get())) return User::fromCustomer(*customer);
    return fields.optRecord<User>(number, name);
}

std::optional<User> jsonPerson(const JsonFields& fields, const char* key) {
    const Json* map = fields.find({key});
    if (!map) return std::nullopt;
    if (!map->is_object()) fields.fail(key, "a user map");
    return User::fromMap(*map);
}

}  // namespace model
