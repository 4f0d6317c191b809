#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QString>

class QPainter;

namespace widgets {

// Icons of the bundled Material Icons font, named by their ligature
// ("people", "backup", "storefront", "arrow_back", ...). Drawn as text, so
// they are sharp at every size and take any colour.
QIcon materialIcon(const QString& name, const QColor& color);

// Draws the icon centred in `rect`, as large as its shorter side.
void paintMaterialIcon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);

// The icon font's family, loaded from the bundled file on first use.
QString materialIconFamily();

}  // namespace widgets
