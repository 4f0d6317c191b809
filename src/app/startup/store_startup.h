#pragma once

#include <QString>

#include "model/bug.h"
#include "services/record_box.h"

namespace app {

// Registers every record adapter, opens the eleven boxes, one after the
// other, in the database folder, and gives the error log's box. Throws on
// the first box that cannot be opened (a damaged box, or one held by
// another running copy).
services::RecordBox<model::Bug> openStore(const QString& databaseFolder);

}  // namespace app
