#pragma once

#include "app/shell/navigator.h"

namespace route_checks {

// Whether pushing the route with the argument compiles: what a route accepts
// is decided when the code is compiled, so tests assert it with static_assert.
template <class Route, class Argument>
concept PushableWith = requires(app::Navigator& navigator, const Route& route, Argument argument) {
    navigator.push(route, argument);
};
template <class Route>
concept PushableAlone = requires(app::Navigator& navigator, const Route& route) { navigator.push(route); };

}  // namespace route_checks
