#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dorv/dorv_object.h"
#include "dorv/value.h"
#include "json_fields.h"
#include "lean_optional.h"
#include "record_adapter.h"

namespace model {

class StoredValue;
struct Customer;

// Every person the shop records: an operator who logs in ("user_db") and a
// customer or supplier ("customer_db", user type "customer"), the
// counter-party that bills and book accounts carry a copy of.
struct User : dorv::DorvObject {
    static constexpr const char* kTypeName = "User";

    User() = default;
    explicit User(FieldsUnset) : modifiedDate(std::nullopt) {}

    std::optional<std::string> name;                      // required: first name
    Apart<std::string> userName;                          // an operator's login name
    Apart<std::string> password;                          // the credential as the user pages keep it
    std::optional<dorv::List> accessList = dorv::List{};  // required
    std::optional<std::string> userType;                  // required: "customer", or an operator's role
    Apart<std::string> image;
    Apart<std::string> socialCode;
    Apart<std::string> email;
    std::optional<std::string> phone;
    Apart<std::string> description;
    Packed<double> score;
    Packed<DateTime> createDate;                   // required
    Packed<DateTime> modifiedDate = now();         // required
    std::optional<std::string> userId;             // required: the box key
    Apart<std::string> userDevice;
    std::optional<std::string> lastName;
    Apart<std::string> nickName;
    Apart<std::vector<std::string>> phoneNumbers;         // further phones
    Packed<double> preDiscount;
    Apart<std::string> address;
    std::optional<bool> isChecked = false;

    // The unknown counter-party of a new book account; kept in no box.
    static User getDefaultUser();
    // The user an older customer record stands for.
    static User fromCustomer(const Customer& customer);

    // The name, a blank and the last name: how every page names a person.
    std::string fullName() const;
    // The further phones as "[a, b]"; "" when there is no list.
    std::string phones() const;

    Json toMap() const;
    std::string toJson() const;
    // Also reads an older customer map (one with "firstName").
    static User fromMap(JsonView map);
    static User fromJson(const std::string& text);

    void writeStored(dorv::BinaryWriter& writer) const;
    static User readStored(dorv::BinaryReader& reader);
};

// A person held in a field of a stored bill or book account; an older
// customer record there is converted rather than failing the whole box.
std::optional<User> storedPerson(StoredValue& stored);

// A person held under a key of a bill's or book account's JSON map; none
// when missing or null.
std::optional<User> jsonPerson(const JsonFields& fields, const char* key);
// As jsonPerson, shared with the records read alike before it (AlikeValues).
Shared<User> jsonSharedPerson(const JsonFields& fields, const char* key);

class UserAdapter final : public RecordAdapter<User> {
public:
    UserAdapter() : RecordAdapter(17) {}
};

}  // namespace model
