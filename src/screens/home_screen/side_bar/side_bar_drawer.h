#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QScrollArea;

namespace app {
class Page;
class UserProvider;
}  // namespace app

namespace side_bar {

class SideBarPanel;

// The layer that slides the side bar over a page: a dark scrim over the page
// and the panel at the top of the reading side (top right in a right-to-left
// page), scrolling when the window is lower than the panel. A tap on the
// scrim or Escape closes it; while it is open the keyboard stays inside it.
class SideBarDrawer final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kFrostSigma = 10;

    SideBarDrawer(const app::UserProvider& users, app::Page& page);

    // Builds the panel anew, with the notices and the shop as they are now.
    void openDrawer();
    void closeDrawer();
    bool isOpen() const { return panel_ != nullptr; }
    SideBarPanel* panel() const { return panel_; }
    // Builds an open panel again, for a new language.
    void rebuild();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void makePanel();
    void place();
    void freeze();
    QList<QWidget*> focusChain() const;

    const app::UserProvider& users_;
    app::Page& page_;
    QScrollArea* scroll_;
    SideBarPanel* panel_ = nullptr;
    QPointer<QWidget> previousFocus_;
};

}  // namespace side_bar
