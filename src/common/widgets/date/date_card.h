#pragma once

#include <QColor>
#include <QMargins>
#include <QRectF>

class QPainter;

namespace widgets::date_card {

// The surface the sliders and the date-range box stand on: white, a thin
// grey border and a soft shadow, with room kept around it for the shadow.
inline constexpr qreal kRadius = 14;
inline QMargins shadowRoom() { return {6, 4, 6, 8}; }

void paint(QPainter& painter, const QRectF& card);

// Colours shared by the controls and the calendar.
inline const QColor kInk{0x23, 0x38, 0x57};
inline const QColor kMuted{0x5F, 0x6B, 0x76};
inline const QColor kDateBlue{0x19, 0x76, 0xD2};

// The brand colour at a lower opacity, for hover and selection tints.
QColor brandTint(qreal alpha);

}  // namespace widgets::date_card
