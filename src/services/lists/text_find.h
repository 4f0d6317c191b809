#pragma once

#include <string_view>

namespace lists {

// Whether the folded UTF-16 text holds the needle (an empty needle is held
// by every text). The same answer as std::u16string_view::find, found eight
// code units at a time: the first letter typed into a list of 100,000 wares
// is looked for in every ware's name, serial, description and group.
bool holdsText(std::u16string_view text, std::u16string_view needle);

}  // namespace lists
