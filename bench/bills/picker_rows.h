#pragma once

#include <memory>
#include <vector>

#include "model/ware.h"

namespace dorv {
class DorvImpl;
}

namespace bench {

// The full ware picker over the wares stored in `root` (its "ware_db" and
// "shop_db" open): opening it until its first chips paint, a search keystroke
// with 200 lines chosen, and 50 taps on chips, each until painted; beside a
// plain list view of the names doing the like. Needs a QApplication. Prints
// its rows; false when a target is missed.
bool runPickerRows(dorv::DorvImpl& root, const std::vector<std::shared_ptr<const model::Ware>>& wares);

}  // namespace bench
