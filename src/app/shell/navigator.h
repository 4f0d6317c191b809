#pragma once

#include <QStackedLayout>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <vector>

#include "page.h"
#include "route_table.h"

namespace app {

// The page stack of the window. Pages are opened by their routes, with the
// kind of argument each route declares; whoever opens a page may hear the
// result it closes with. Every route passes the guard first, so no page can
// open a route the role check refuses by forgetting to ask it.
class Navigator final : public QWidget {
    Q_OBJECT
public:
    // Whether the route may open now; `show` lets a refusal tell the user.
    using Guard = std::function<bool(const QString& route, bool show)>;

    explicit Navigator(const RouteTable& routes, QWidget* parent = nullptr);

    // Asked before every push and replace, and for the page a closing page
    // uncovers: an uncovered page the guard refuses now (the operator or the
    // user types changed meanwhile) closes too.
    void setGuard(Guard guard) { guard_ = std::move(guard); }

    // False when the guard refused the route: nothing opened, and the
    // result handler is never called.
    template <class Argument, class Result>
    bool push(const Route<Argument, Result>& route, std::type_identity_t<Argument> argument,
              ResultHandler<Result> onResult = {}) {
        return open(route.name(), RouteArgument(std::move(argument)),
                    resultCallback<Result>(route, std::move(onResult)));
    }
    template <OmittableArgument Argument, class Result>
    bool push(const Route<Argument, Result>& route, ResultHandler<Result> onResult = {}) {
        return push(route, Argument{}, std::move(onResult));
    }
    bool push(const PlainRoute& route) { return open(route.name(), {}, {}); }

    // Opens the route and removes every page below it; a refused route
    // leaves the stack as it was.
    template <class Argument, class Result>
    bool replaceAll(const Route<Argument, Result>& route, std::type_identity_t<Argument> argument) {
        return replaceAllWith(route.name(), RouteArgument(std::move(argument)));
    }
    bool replaceAll(const PlainRoute& route) { return replaceAllWith(route.name(), {}); }

    // Closes the page on top (the first page stays).
    void pop(RouteResult result = {});
    // Closes the given page if it is on top.
    void pop(Page* page, RouteResult result);

    // Whether the page is on top with another page under it.
    bool canPop(const Page* page) const;
    Page* currentPage() const;
    int depth() const { return static_cast<int>(stack_.size()); }

signals:
    void currentPageChanged(app::Page* page);

private:
    using ResultCallback = std::function<void(const RouteResult&)>;
    struct Entry {
        Page* page;
        ResultCallback onResult;
    };

    // What the last page, or the start-up before the first, freed stays
    // with the process at the height it reached, and the next page's memory
    // would come on top of it: it goes back to the system on a worker, once
    // the page left is deleted.
    void giveMemoryBackSoon();

    template <class Result>
    ResultCallback resultCallback(const RouteName& route, ResultHandler<Result> handler) const {
        if (!handler) return {};
        if constexpr (std::is_same_v<Result, NoResult>) {
            return [handler = std::move(handler)](const RouteResult&) { handler(); };
        } else {
            return [this, route, handler = std::move(handler)](const RouteResult& result) {
                if (!result.has_value()) return handler(std::nullopt);
                if (const auto* value = std::any_cast<Result>(&result)) return handler(*value);
                routes_.reportError(route.name(), RouteArgumentError("the page closed with a result of another kind"));
                handler(std::nullopt);
            };
        }
    }

    bool allows(const QString& route, bool show) const { return !guard_ || guard_(route, show); }
    bool open(const QString& route, const RouteArgument& argument, ResultCallback onResult);
    // Every page held, and those shown inside them, follow a new language.
    void followLanguage();
    bool replaceAllWith(const QString& route, const RouteArgument& argument);
    void show(std::unique_ptr<Page> page, ResultCallback onResult);
    // Takes the page on top off the stack and tells its opener.
    void closeTop(RouteResult result);
    // Takes a page off the layout and closes it; it is deleted a turn later.
    void close(Page* page);

    const RouteTable& routes_;
    QStackedLayout* layout_;
    std::vector<Entry> stack_;
    Guard guard_;
};

}  // namespace app
