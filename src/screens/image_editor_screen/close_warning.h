#pragma once

#include <functional>

class QWidget;

namespace image_editor {

// The card that asks before unsaved changes are dropped: "OK" runs
// `onConfirm`, "Cancel" and the card's own close keep the editor open.
void showCloseWarning(QWidget* context, std::function<void()> onConfirm);

}  // namespace image_editor
