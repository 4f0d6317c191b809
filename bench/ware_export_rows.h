#pragma once

#include <cstddef>

namespace dorv {
class ManualExecutor;
}

namespace backup_bench {

// The ware list export as the backup screen runs it: a shop of `wares` wares,
// each with its photo, written into a ware list file, beside zipping the same
// photos with QuaZip alone. Prints the row with its verdict; true when met.
// Needs a QApplication and no ware box open in the store's root, whose
// executor is `events`.
bool runWareExportRow(std::size_t wares, dorv::ManualExecutor& events);

}  // namespace backup_bench
