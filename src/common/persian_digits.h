#pragma once

#include <QString>
#include <QStringView>

namespace common {

// ASCII digits to the Persian digits U+06F0 to U+06F9; everything else unchanged.
QString toPersianDigits(QStringView text);

// Persian (U+06F0 to U+06F9) and Arabic-Indic (U+0660 to U+0669) digits to
// ASCII digits; everything else unchanged.
QString toAsciiDigits(QStringView text);

}  // namespace common
