#pragma once

#include <string_view>

#include "dorv/value.h"

namespace app {

// The value stored under a text key of a settings map, or nullptr. Keys are
// compared as they stand, without building a stored value for each one.
inline const dorv::Value* mapEntry(const dorv::Map& map, std::string_view key) {
    for (const auto& [k, v] : map)
        if (const auto* text = k.getIf<std::string>(); text && *text == key) return &v;
    return nullptr;
}

}  // namespace app
