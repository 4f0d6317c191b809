#pragma once

#include <QColor>

namespace widgets {

// The few fixed colours the shared controls agree on, named as the
// designers name them.
inline const QColor kTealAccent{0x64, 0xFF, 0xDA};
inline const QColor kDeepPurple{0x67, 0x3A, 0xB7};
inline const QColor kMaterialBlue{0x21, 0x96, 0xF3};
inline const QColor kTeal{0x00, 0x96, 0x88};
inline const QColor kGrey100{0xF5, 0xF5, 0xF5};
inline const QColor kGrey300{0xE0, 0xE0, 0xE0};
inline const QColor kGrey400{0xBD, 0xBD, 0xBD};
inline const QColor kGrey700{0x61, 0x61, 0x61};
// A field's error: its border and its message.
inline const QColor kErrorRed{0xF4, 0x43, 0x36};
// Secondary text: black at 54 %.
inline const QColor kBlack54{0, 0, 0, 138};

}  // namespace widgets
