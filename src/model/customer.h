#pragma once

#include <optional>
#include <string>

#include "dorv/dorv_object.h"
#include "json_fields.h"
#include "number.h"
#include "record_adapter.h"

namespace model {

// The older form of a customer, found only in older data (stored inside
// older bills and book accounts, and in older backups) and turned into a
// User on reading; nothing makes new ones.
struct Customer : dorv::DorvObject {
    static constexpr const char* kTypeName = "Customer";

    std::optional<std::string> firstName = "";
    std::optional<std::string> lastName;
    std::optional<std::string> nickName;
    std::optional<std::string> phoneNumber;
    std::optional<std::string> phoneNumber2;
    std::optional<std::string> description;
    std::optional<DateTime> date = now();  // created
    std::optional<Number> score = 5;
    std::optional<std::string> customerId;  // required
    std::optional<bool> isChecked = false;
    std::optional<DateTime> modifiedDate = now();
    std::optional<std::string> imagePath;

    // The first name, a blank and the last name.
    std::string fullName() const;

    Json toMap() const;
    std::string toJson() const;
    static Customer fromMap(JsonView map);

    void writeStored(dorv::BinaryWriter& writer) const;
    static Customer readStored(dorv::BinaryReader& reader);
};

class CustomerAdapter final : public RecordAdapter<Customer> {
public:
    CustomerAdapter() : RecordAdapter(1) {}
};

}  // namespace model
