#pragma once

#include <QFont>
#include <QStringList>

namespace image_editor {

// The stickers the emoji tool offers.
const QStringList& builtInEmoji();

// A font for drawing emoji: the system's colour emoji face when one is
// installed, else the usual text faces, whose fallback finds what it can.
QFont emojiFont(qreal pixelSize);
bool hasEmojiFace();

}  // namespace image_editor
