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
// result it closes with.
class Navigator final : public QWidget {
    Q_OBJECT
public:
    explicit Navigator(const RouteTable& routes, QWidget* parent = nullptr);

    template <class Argument, class Result>
    void push(const Route<Argument, Result>& route, std::type_identity_t<Argument> argument,
              ResultHandler<Result> onResult = {}) {
        open(route.name(), RouteArgument(std::move(argument)), resultCallback<Result>(route, std::move(onResult)));
    }
    template <OmittableArgument Argument, class Result>
    void push(const Route<Argument, Result>& route, ResultHandler<Result> onResult = {}) {
        push(route, Argument{}, std::move(onResult));
    }
    void push(const PlainRoute& route) { open(route.name(), {}, {}); }

    // Opens the route and removes every page below it.
    template <class Argument, class Result>
    void replaceAll(const Route<Argument, Result>& route, std::type_identity_t<Argument> argument) {
        replaceAllWith(route.name(), RouteArgument(std::move(argument)));
    }
    void replaceAll(const PlainRoute& route) { replaceAllWith(route.name(), {}); }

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

    void open(const QString& route, const RouteArgument& argument, ResultCallback onResult);
    // Every page held, and those shown inside them, follow a new language.
    void followLanguage();
    void replaceAllWith(const QString& route, const RouteArgument& argument);
    void show(std::unique_ptr<Page> page, ResultCallback onResult);

    const RouteTable& routes_;
    QStackedLayout* layout_;
    std::vector<Entry> stack_;
};

}  // namespace app
