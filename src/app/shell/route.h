#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace app {

// The name a route is known by: what the route table, the role check and a
// page compare, whatever its argument.
class RouteName {
public:
    constexpr explicit RouteName(const char* name) : name_(name) {}

    QString name() const { return QString::fromLatin1(name_); }
    const char* latin1() const { return name_; }

private:
    const char* name_;
};

// The argument of a route that takes none.
struct NoArgument {};
// The result of a route whose page closes with none.
struct NoResult {};

// Argument kinds that a route may be opened without: none given means the
// empty value (no key, no record: a new one).
template <class T>
inline constexpr bool kMayBeOmitted = false;
template <>
inline constexpr bool kMayBeOmitted<NoArgument> = true;
template <class T>
inline constexpr bool kMayBeOmitted<std::optional<T>> = true;
template <class T>
inline constexpr bool kMayBeOmitted<std::shared_ptr<T>> = true;

template <class Argument>
concept OmittableArgument = kMayBeOmitted<Argument>;

// A route declared once, with the kind of argument its page is opened with
// and the kind of result it closes with; pushing it with another kind of
// argument does not compile. Each family declares its routes in its
// `*_routes.h`, also before its pages exist (they open the "not built yet"
// page until then).
template <class Argument = NoArgument, class Result = NoResult>
class Route : public RouteName {
public:
    using ArgumentType = Argument;
    using ResultType = Result;

    constexpr explicit Route(const char* name) : RouteName(name) {}
};

// Whoever opens a page hears its result, none when it closed without one;
// a page without a result tells only that it closed.
template <class Result>
struct ResultHandlerOf {
    using type = std::function<void(const std::optional<Result>&)>;
};
template <>
struct ResultHandlerOf<NoResult> {
    using type = std::function<void()>;
};
template <class Result>
using ResultHandler = typename ResultHandlerOf<Result>::type;

// A route opened without an argument, whatever kind it may take: the home
// cards and the side bar's entries lead to routes of several kinds.
class PlainRoute : public RouteName {
public:
    template <OmittableArgument Argument, class Result>
    constexpr PlainRoute(const Route<Argument, Result>& route) : RouteName(route) {}  // NOLINT: a view of the route
};

// A list page's own key: a list opened with one works as a picker.
using PageKey = QString;

}  // namespace app
