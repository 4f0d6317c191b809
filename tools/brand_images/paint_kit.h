#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>

#include "app/theme/brand.h"

// Colours and small drawing helpers shared by every generated picture.
namespace paint_kit {

// The pictures take the application's own brand colours.
inline const QColor& kBrand = app::brand::kMain;
inline const QColor& kTeal = app::brand::kTeal;
inline const QColor& kNavy = app::brand::kNavy;
inline const QColor kTint{0xDC, 0xE9, 0xF1};
inline const QColor kMist{0xEE, 0xF4, 0xF8};
inline const QColor kLine{0xC9, 0xD8, 0xE3};
inline const QColor kAmber{0xF4, 0xB7, 0x40};
inline const QColor kCoral{0xE8, 0x6F, 0x5B};
inline const QColor kWhite{Qt::white};

// A transparent canvas of the given size.
QImage canvas(int width, int height);
// A painter with antialiasing and smooth picture scaling on.
void prepare(QPainter& painter);

// The brand gradient laid across the rect, bottom left to top right.
inline QLinearGradient brandGradient(const QRectF& rect) { return app::brand::gradient(rect); }

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush);
// A soft shadow under a rounded rect: layered translucent outlines, dropped down a little.
void softShadow(QPainter& painter, const QRectF& rect, qreal radius, qreal depth = 18);
// A rounded card with its shadow.
void card(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush = QBrush(Qt::white));
// A short rounded line standing for a line of text.
void textLine(QPainter& painter, qreal x, qreal y, qreal width, qreal height, const QColor& color);
// A small four-pointed sparkle.
void sparkle(QPainter& painter, QPointF centre, qreal size, const QColor& color);

// The colour at the given opacity.
QColor withAlpha(QColor color, qreal alpha);
// A gold coin seen from the front, with its rim below.
void coin(QPainter& painter, QPointF centre, qreal radius);
// A round portrait: a white head and shoulders on the ground colour.
void avatar(QPainter& painter, QPointF centre, qreal radius, const QColor& ground);
// A parcel seen from a corner, in teal.
void parcel(QPainter& painter, QPointF centre, qreal size);

// Crops transparent margins away, keeping the given padding.
QImage cropToContent(const QImage& image, int padding);

}  // namespace paint_kit
