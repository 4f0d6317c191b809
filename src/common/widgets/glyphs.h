#pragma once

#include <QColor>
#include <QIcon>

namespace widgets {

// Line icons drawn as vectors, so they stay sharp at every size and need no
// image files.
enum class Glyph {
    list,   // three bullet lines: details
    trash,  // a bin with a lid: delete
};

QIcon glyphIcon(Glyph glyph, const QColor& color);

}  // namespace widgets
