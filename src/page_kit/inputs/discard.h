#pragma once

#include <QWidget>

namespace widgets {

// Lets go of a control that may be the one reporting right now (an owner
// that builds a control anew from inside its callback): it leaves the screen
// at once and is deleted once the event loop is back.
inline void discard(QWidget* widget) {
    if (!widget) return;
    widget->hide();
    widget->deleteLater();
}

}  // namespace widgets
