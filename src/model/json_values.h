#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "json_fields.h"
#include "lean_optional.h"

namespace model {

// Optional values as JSON, null when absent.
template <class T>
Json jsonOptional(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}
template <class T, class Holder>
Json jsonOptional(const LeanOptional<T, Holder>& value) {
    return value ? Json(*value) : Json(nullptr);
}
inline Json jsonOptional(const std::optional<double>& value) { return value ? jsonReal(*value) : Json(nullptr); }
inline Json jsonFlag(const std::optional<bool>& flag) { return flag.value_or(false) ? 1 : 0; }

}  // namespace model
