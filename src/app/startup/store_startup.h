#pragma once

#include <QString>

namespace app {

// Registers every record adapter, opens the eleven boxes, one after the
// other, in the database folder, and hands the error recorder its box.
// Throws on the first box that cannot be opened (a damaged box, or one held
// by another running copy).
void openStore(const QString& databaseFolder);

}  // namespace app
