#pragma once

#include <QColor>
#include <QList>

namespace backup {

// The dark gradient of the backup family's action tiles.
inline const QList<QColor> kTileGradient{QColor(0x37, 0x62, 0x81), QColor(0x43, 0x8F, 0x9F), QColor(0x23, 0x38, 0x57)};

}  // namespace backup
