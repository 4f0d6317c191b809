#pragma once

#include <QColor>
#include <QString>

class QSlider;

namespace imaging {

// Styles a horizontal slider whose part between its minimum and the handle is
// filled. Style sheets paint their "sub-page" left of the handle whatever the
// direction, while a right-to-left slider starts at the right: the fill is
// swapped to the other page there, and again whenever the direction changes.
// `rules` holds the rest of the slider's style (groove, handle).
void styleSliderFill(QSlider* slider, const QString& rules, const QColor& fill, const QColor& track);

}  // namespace imaging
