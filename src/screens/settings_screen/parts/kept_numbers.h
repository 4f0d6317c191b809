#pragma once

#include <vector>

#include "screens/settings_screen/services/setting_values.h"

namespace settings {

// A message bar for each typed number a store could not take, shown by the
// window: the page may be going.
void tellKept(const std::vector<KeptNumber>& kept);

}  // namespace settings
