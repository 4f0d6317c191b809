/*
 * Turns a run-time type into readable text by demangling its name where the C++ ABI call exists,
 * and otherwise returns the implementation's raw name.
 */
#include "type_name.h"

#if defined(__GNUG__)
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#endif

namespace dorv {

std::string typeName(std::type_index type) {
#if defined(__GNUG__)
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    if (status == 0 && name) return name.get();
#endif
    return type.name();
}

}  // namespace dorv
