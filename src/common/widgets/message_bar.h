#pragma once

#include <QString>

#include "app/constants/enums.h"

class QWidget;

namespace widgets {

// The one way to show a short message: a bar at the bottom of the window
// that holds `context`, in the colour of its kind, every ASCII digit turned
// into a Persian digit. It takes the place of the bar shown before it and
// goes when the page holding `context` is hidden (see SnackBarSlot). With
// no context it goes to the application's root window (see
// OverlayHost::setRootWindow), else the active one; with neither it is only
// printed.
void showSnackBar(QWidget* context, const QString& text, app::SnackType type = app::SnackType::normal);

}  // namespace widgets
