#pragma once

#include <QImage>

#include "common/widgets/covering_layer.h"

class QScrollArea;

namespace app {
class Page;
class UserProvider;
}  // namespace app

namespace services {
class Boxes;
}

namespace side_bar {

class SideBarPanel;

// The layer that slides the side bar over a page: a dark scrim over the page
// and the panel at the top of the reading side (top right in a right-to-left
// page), scrolling when the window is lower than the panel. A tap on the
// scrim or Escape closes it; while it is open the keyboard stays inside it.
class SideBarDrawer final : public widgets::CoveringLayer {
    Q_OBJECT
public:
    static constexpr qreal kFrostSigma = 10;

    SideBarDrawer(const app::UserProvider& users, const services::Boxes& boxes, app::Page& page);

    // Builds the panel anew, with the notices and the shop as they are now.
    void openDrawer();
    void closeDrawer();
    bool isOpen() const { return panel_ != nullptr; }
    SideBarPanel* panel() const { return panel_; }
    // Builds an open panel again, for a new language.
    void rebuild();

protected:
    bool holdsKeyboard() const override { return isOpen(); }
    void coveredResized() override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void makePanel();
    void place();
    void freeze();

    const app::UserProvider& users_;
    const services::Boxes& boxes_;
    app::Page& page_;
    QScrollArea* scroll_;
    SideBarPanel* panel_ = nullptr;
};

}  // namespace side_bar
