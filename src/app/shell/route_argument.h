#pragma once

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "route.h"

namespace app {

// How an argument and a result travel between the navigator and the route
// table. Typed routes (route.h) put them in and take them out; only requests
// from outside the application (a route name handed over at launch) carry
// whatever came with them.
using RouteArgument = std::any;
using RouteResult = std::any;

// A route given an argument of another kind than it takes, or a page that
// closed with a result of another kind than its route declares.
class RouteArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

template <class T>
struct OptionalOf {
    using type = void;
};
template <class T>
struct OptionalOf<std::optional<T>> {
    using type = T;
};

}  // namespace detail

// The argument of a route request as the route's kind. A route without
// argument ignores what it is given; none stands for the empty value where
// the kind may be omitted; an optional text also takes a bare text (a path
// handed over at launch). Any other kind is refused.
template <class Argument>
Argument routeArgumentAs(const RouteArgument& argument, const RouteName& route) {
    if constexpr (std::is_same_v<Argument, NoArgument>) {
        return {};
    } else {
        if (!argument.has_value()) {
            if constexpr (kMayBeOmitted<Argument>) return Argument{};
            throw RouteArgumentError(std::string("route ") + route.latin1() + " needs an argument");
        }
        if (const auto* value = std::any_cast<Argument>(&argument)) return *value;
        using Inner = typename detail::OptionalOf<Argument>::type;
        if constexpr (!std::is_void_v<Inner>) {
            if (const auto* value = std::any_cast<Inner>(&argument)) return Argument(*value);
        }
        throw RouteArgumentError(std::string("route ") + route.latin1() + " got an argument of another kind");
    }
}

}  // namespace app
