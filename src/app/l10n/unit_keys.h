#pragma once

#include <QStringList>

namespace app {

// The unit keys the editors offer, in the order of their lists; their labels
// come from unitTranslate.
inline const QStringList kUnitKeys{"piece",    "meter",    "kilogram", "square_meter", "cubic_meter",
                                   "liter",    "gram",     "branch",   "pack",         "bundle",
                                   "megabyte", "gigabyte", "shell",    "pair",         "millimeter"};

}  // namespace app
