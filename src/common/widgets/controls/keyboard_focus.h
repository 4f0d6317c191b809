#pragma once

#include <Qt>

namespace widgets {

// Whether focus came from the keyboard: only then do the buttons draw their
// focus ring, so a click or the page's first focus leaves no ring behind.
inline bool isKeyboardFocus(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

}  // namespace widgets
