#pragma once

#include <QStackedLayout>
#include <QWidget>
#include <functional>
#include <vector>

#include "page.h"
#include "route_table.h"

namespace app {

// The page stack of the window. Pages are opened by route name; whoever
// opens a page may receive the result it closes with.
class Navigator final : public QWidget {
    Q_OBJECT
public:
    using ResultCallback = std::function<void(const RouteResult&)>;

    explicit Navigator(const RouteTable& routes, QWidget* parent = nullptr);

    void push(const QString& route, RouteArgument argument = {}, ResultCallback onResult = {});
    // Opens the route and removes every page below it.
    void replaceAll(const QString& route, RouteArgument argument = {});
    // Closes the page on top (the first page stays).
    void pop(RouteResult result = {});
    // Closes the given page if it is on top.
    void pop(Page* page, RouteResult result);

    Page* currentPage() const;
    int depth() const { return static_cast<int>(stack_.size()); }

signals:
    void currentPageChanged(app::Page* page);

private:
    struct Entry {
        Page* page;
        ResultCallback onResult;
    };

    void show(std::unique_ptr<Page> page, ResultCallback onResult);

    const RouteTable& routes_;
    QStackedLayout* layout_;
    std::vector<Entry> stack_;
};

}  // namespace app
