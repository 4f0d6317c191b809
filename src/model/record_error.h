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

// The value of a required field (a std::optional or a LeanOptional), or a
// RecordError when it was never set: a reference to it, or a copy where the
// field keeps it encoded.
template <class Optional>
decltype(auto) requireSet(const Optional& value, const char* record, const char* field) {
    if (!value) throw RecordError(std::string(record) + "." + field + " is not set");
    return *value;
}

}  // namespace model
