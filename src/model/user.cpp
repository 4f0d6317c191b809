/*
 * Carries a person between the in-memory User, the binary record and JSON. Reading also accepts
 * the older customer form, in the store and in JSON, and turns it into a User through
 * fromCustomer, so the code after a read meets one type. The members convert a whole record;
 * storedPerson, jsonPerson and jsonSharedPerson serve a person nested in another record, where a
 * missing value gives an empty result instead of a failure.
 */
#include "user.h"

#include "alike_values.h"
#include "customer.h"
#include "field_table.h"
#include "json_values.h"

namespace model {

namespace {

// Reads and writes share this one table, so a number or a kRequired changed here affects both, and
// the records already stored.
const FieldTable<User>& userFields() {
    static const FieldTable<User> table("User", {
        field(0, "name", &User::name, kRequired),
        field(1, "userName", &User::userName),
        field(2, "password", &User::password),
        field(3, "accessList", &User::accessList, kRequired),
        field(4, "userType", &User::userType, kRequired),
        field(5, "image", &User::image),
        field(6, "socialCode", &User::socialCode),
        field(7, "email", &User::email),
        field(8, "phone", &User::phone),
        field(9, "description", &User::description),
        field(10, "score", &User::score),
        field(11, "createDate", &User::createDate, kRequired),
        field(12, "modifiedDate", &User::modifiedDate, kRequired),
        field(13, "userId", &User::userId, kRequired),
        field(14, "userDevice", &User::userDevice),
        field(15, "lastName", &User::lastName),
        field(16, "nickName", &User::nickName),
        field(17, "phoneNumbers", &User::phoneNumbers),
        field(18, "preDiscount", &User::preDiscount),
        field(19, "address", &User::address),
        field(20, "isChecked", &User::isChecked),
    });
    return table;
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
    // Copied rather than taken from a second now(), so both dates of a new record are equal.
    u.modifiedDate = u.createDate;
    u.userId = "0";
    u.isChecked = false;
    return u;
}

// `lastName` stays unset because the customer's full name already goes into `name`; filling it too
// would make User::fullName repeat it. Fields not assigned here keep the defaults declared in
// User.
User User::fromCustomer(const Customer& customer) {
    User u;
    u.name = customer.fullName();  // the last name is inside the name
    u.userId = customer.customerId;
    u.nickName = customer.nickName;
    u.createDate = customer.date;
    // Without a modified date the time of the conversion is used, so converting the same customer
    // twice can give different users.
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

// The space is added even when a part is missing: the name "Guest" without a last name gives
// "Guest " with a space at its end.
std::string User::fullName() const { return name.value_or("") + " " + lastName.value_or(""); }

// An unset list gives an empty text, an empty list "[]", and the numbers 12 and 34 give "[12,
// 34]".
std::string User::phones() const {
    if (!phoneNumbers) return "";
    std::string text = "[";
    for (std::size_t i = 0; i < phoneNumbers->size(); ++i) text += (i ? ", " : "") + (*phoneNumbers)[i];
    return text + "]";
}

// An unset required field throws RecordError out of requireSet, so a caller gets no partly filled
// map.
Json User::toMap() const {
    // decltype(auto) passes on a reference where requireSet returns one, so a field is not copied
    // merely to be checked.
    const auto need = [](const auto& v, const char* field) -> decltype(auto) { return requireSet(v, "User", field); };
    Json m = jsonMap(21);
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

std::string User::toJson() const { return toMap().dump(); }

User User::fromMap(JsonView map) {
    const JsonFields f(map, "User");
    // A `firstName` marks the customer form. This test has to come before the reads below, which
    // ask for the keys of the user form.
    if (f.has("firstName")) return fromCustomer(Customer::fromMap(map));
    User u;
    u.name = f.text({"name"});
    u.userName = f.optText({"userName"});
    u.password = f.text({"password"});
    const auto access = f.find({"accessList"});
    // A missing list fails in the same way as a value of another type, and the conversion to
    // dorv::List below relies on this check.
    if (!access || !access->isList()) f.fail("accessList", "a list");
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
    // A missing list becomes an empty one, so phones() gives "[]" for such a user and not the
    // empty text of an unset list.
    u.phoneNumbers = f.optTextList("phoneNumbers").value_or(std::vector<std::string>{});
    // A missing discount is read as 0.0, while a missing `score` above stays unset.
    u.preDiscount = f.optReal("preDiscount").value_or(0.0);
    u.address = f.optText({"address"});
    u.isChecked = f.flag("isChecked");
    return u;
}

User User::fromJson(const std::string& text) { return fromMap(parseJsonObject(text, "User")); }

void User::writeStored(dorv::BinaryWriter& writer) const { userFields().write(writer, *this); }

User User::readStored(dorv::BinaryReader& reader) { return userFields().read(reader); }

std::optional<User> storedPerson(StoredValue& stored) {
    // The kind is asked first because a customer record cannot be read as a User. An unset field
    // is no Customer either and falls through to the plain User read, which gives none.
    if (stored.holdsRecord<Customer>()) return User::fromCustomer(*stored.record<Customer>());
    return stored.record<User>();
}

std::optional<User> jsonPerson(const JsonFields& fields, const char* key) {
    const auto map = fields.find({key});
    if (!map) return std::nullopt;
    // A missing person is allowed, but a value that is present and not a map is an error.
    if (!map->isMap()) fields.fail(key, "a user map");
    return User::fromMap(*map);
}

Shared<User> jsonSharedPerson(const JsonFields& fields, const char* key) {
    const auto map = fields.find({key});
    if (!map) return {};
    if (!map->isMap()) fields.fail(key, "a user map");
    // The reading is handed over as a callback, so AlikeValues::person decides whether the User is
    // built. The callback refers to the local `map` and must not be kept after this call.
    return AlikeValues::person(*map, [&] { return User::fromMap(*map); });
}

}  // namespace model
