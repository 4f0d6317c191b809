#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace model {

// A record that cannot be read or written: a wrong value type, a required
// field that is missing, a number the store cannot keep.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of a record's JSON form that no shop holds: an amount that is not
// finite or beyond kMostAmount (json_fields.h), or a date no calendar has
// (readRecordDate). `key` names the field, `record` its kind ("Purchase"),
// which may lie inside the record that is read.
class ValueOutOfRange : public RecordError {
public:
    enum class Kind { amount, date };

    ValueOutOfRange(Kind kind, const std::string& record, const std::string& key, const std::string& why)
        : RecordError(record + "." + key + ": " + why), kind_(kind), field_(record + "." + key) {}

    Kind kind() const { return kind_; }
    // "Purchase.quantity"
    const std::string& field() const { return field_; }

private:
    Kind kind_;
    std::string field_;
};

// The value of a required field (a std::optional or a LeanOptional), or a
// RecordError when it was never set: a reference to it, or a copy where the
// field keeps it encoded.
template <class Optional>
decltype(auto) requireSet(const Optional& value, const char* record, const char* field) {
    if (!value) throw RecordError(std::string(record) + "." + field + " is not set");
    return *value;
}

}  // namespace model
