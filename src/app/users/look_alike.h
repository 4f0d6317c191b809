#pragma once

#include <QString>

namespace app {

// What a text looks like, as one text: two texts a reader cannot tell apart
// on the page give the same form. It is the confusable skeleton of Unicode
// TR 39 (ICU's spoof checker) of the text in its compatibility form, case
// folded, without what is not seen (blanks, format and control characters,
// marks, the tatweel, default-ignorable characters and the fillers that are
// drawn as nothing: U+115F, U+1160, U+3164, U+FFA0, U+2800), and with the
// letters Persian and Arabic write alike taken as one: every yeh as "ی",
// every kaf as "ک", every alef as "ا". "ＡＤＭＩＮ", "Аdmin" (a Cyrillic А) and
// "Admin" give one form; so do "ادمین", "ادمين" and "ادمین" with a filler.
QString lookAlikeForm(const QString& text);

}  // namespace app
