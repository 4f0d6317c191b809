#pragma once

#include <string>
#include <typeindex>

namespace dorv {

// A readable name of a run-time type, for error messages.
std::string typeName(std::type_index type);

}  // namespace dorv
