#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "json_fields.h"
#include "lean_optional.h"

namespace model {

// Optional values as JSON, null when absent. A real goes through jsonReal,
// so a packed real is refused when not finite, as a plain one is.
template <class T>
Json jsonValue(const T& value) {
    return Json(value);
}
inline Json jsonValue(double value) { return jsonReal(value); }
template <class T>
Json jsonOptional(const std::optional<T>& value) {
    return value ? jsonValue(*value) : Json(nullptr);
}
template <class T, class Holder>
Json jsonOptional(const LeanOptional<T, Holder>& value) {
    return value ? jsonValue(*value) : Json(nullptr);
}
inline Json jsonFlag(const std::optional<bool>& flag) { return flag.value_or(false) ? 1 : 0; }

}  // namespace model
