/*
 * Gives the picture holders one set of colour constants; inline keeps a single definition however
 * many sources include them.
 */
#pragma once

#include <QColor>

namespace imaging {

// Colours the picture holders share.
inline const QColor kRedAccent{0xFF, 0x52, 0x52};
inline const QColor kOrangeAccent{0xFF, 0xAB, 0x40};
inline const QColor kIndigoAccent{0x53, 0x6D, 0xFE};
inline const QColor kBlueGrey{0x90, 0xA4, 0xAE};
inline const QColor kPanelFill{0xF2, 0xF5, 0xF8};
inline const QColor kPanelBorder{0xDC, 0xE3, 0xEA};

}  // namespace imaging
