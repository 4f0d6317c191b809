#pragma once

#include <algorithm>

#include "dorv/value.h"

namespace app {

// The value stored under a text key of a settings map, or nullptr.
inline const dorv::Value* mapEntry(const dorv::Map& map, const char* key) {
    const auto found = std::find_if(map.begin(), map.end(), [key](const auto& item) { return item.first == key; });
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace app
