#pragma once

#include <memory>

namespace dorv {

// Base of every stored record type. Records are values: a box hands out
// shared immutable records, and a change is a new record put in its place.
class DorvObject {
public:
    virtual ~DorvObject() = default;
};

using ObjectPtr = std::shared_ptr<const DorvObject>;

}  // namespace dorv
