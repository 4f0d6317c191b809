#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace app {

// Where the first window goes: `wanted` big, but with its frame (title bar
// and borders, `frame`) inside the screen's `available` area, centred there,
// and never below `minimum`. Returns the window's inner geometry, as
// QWidget::setGeometry takes it.
QRect fitWindow(const QSize& wanted, const QSize& minimum, const QRect& available, const QMargins& frame);

// Places a first window by `fitWindow` on the screen it is on, counting the
// frame it has by then (none before it is shown).
void fitToScreen(QWidget& window, const QSize& wanted);

}  // namespace app
