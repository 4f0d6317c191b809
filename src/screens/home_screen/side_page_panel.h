#pragma once

#include <QString>
#include <QWidget>

class QLabel;

#include "app/shell/route.h"

namespace app {
class Page;
class RouteTable;
class UiContext;
class UserProvider;
}  // namespace app

namespace home {

// The white panel of a wide home page that shows the chosen list beside the
// cards, under the title of the card that chose it. A list the operator may not open stays visible under frosted glass
// with a warning, and takes neither pointer nor keyboard; no dialog opens.
class SidePagePanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kCornerRadius = 20;
    static constexpr int kTitleHeight = 48;

    // Failures are recorded on `context`, the home page.
    SidePagePanel(const app::RouteTable& routes, const app::UserProvider& users, app::UiContext& context,
                  QWidget* parent = nullptr);

    // Builds the list of the route anew under `title` and covers it when the
    // role check refuses it.
    void showRoute(const app::PlainRoute& route, const QString& title);
    // Asks the role check again, for another operator or other user types.
    void recheck();
    // The warning over a refused list in the language now in use.
    void retranslate();

    // The name of the route shown.
    const QString& route() const { return route_; }
    app::Page* page() const { return page_; }
    QLabel* title() const { return title_; }
    bool isCovered() const { return cover_ != nullptr; }
    QWidget* cover() const { return cover_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool allowed();
    void setCovered(bool covered);
    QRect contentRect() const;
    void placeCover();

    const app::RouteTable& routes_;
    const app::UserProvider& users_;
    app::UiContext& context_;
    QString route_;
    QLabel* title_;
    app::Page* page_ = nullptr;
    QWidget* cover_ = nullptr;
};

}  // namespace home
