#pragma once

#include <QString>

#include "app/constants/enums.h"

class QWidget;

namespace widgets {

// The one way to show a short message: a bar at the bottom of the window
// that holds `context`, in the colour of its kind, every ASCII digit turned
// into a Persian digit. A bar waits for the one shown before it to go. With
// no context it goes to the application's root window (see
// OverlayHost::setRootWindow), else the active one; with neither it is only
// printed.
void showSnackBar(QWidget* context, const QString& text, app::SnackType type = app::SnackType::normal);

}  // namespace widgets
