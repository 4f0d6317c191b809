#pragma once

#include <any>
#include <optional>
#include <stdexcept>
#include <string>

namespace app {

// The one argument a route is opened with, and the result a page closes
// with: a record, a key, a text, a list of wares or a map; empty for none.
using RouteArgument = std::any;
using RouteResult = std::any;

// A route given an argument of another kind than it takes.
class RouteArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The argument as T, none when it is empty; another kind is refused.
template <class T>
std::optional<T> optionalArgument(const RouteArgument& argument, const std::string& route) {
    if (!argument.has_value()) return std::nullopt;
    if (const T* value = std::any_cast<T>(&argument)) return *value;
    throw RouteArgumentError("route " + route + " got an argument of another kind");
}

template <class T>
T requiredArgument(const RouteArgument& argument, const std::string& route) {
    auto value = optionalArgument<T>(argument, route);
    if (!value) throw RouteArgumentError("route " + route + " needs an argument");
    return *value;
}

}  // namespace app
