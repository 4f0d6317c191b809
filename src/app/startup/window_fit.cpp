#include "window_fit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace app {

QRect fitWindow(const QSize& wanted, const QSize& minimum, const QRect& available, const QMargins& frame) {
    const QSize room = available.marginsRemoved(frame).size().expandedTo(QSize(0, 0));
    const QSize inner = wanted.boundedTo(room).expandedTo(minimum);
    const QSize outer = inner.grownBy(frame);
    // A window larger than the screen (its minimum) keeps its title bar in
    // view: it starts at the top left of the area.
    const int x = available.x() + std::max(0, (available.width() - outer.width()) / 2);
    const int y = available.y() + std::max(0, (available.height() - outer.height()) / 2);
    return {QPoint(x + frame.left(), y + frame.top()), inner};
}

void fitToScreen(QWidget& window, const QSize& wanted) {
    const QScreen* shown = window.screen();
    if (!shown) return;
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    window.setGeometry(fitWindow(wanted, window.minimumSize(), shown->availableGeometry(), frame));
}

}  // namespace app
