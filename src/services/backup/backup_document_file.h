#pragma once

#include <QString>
#include <functional>

#include "model/backup_limits.h"
#include "model/database_dorv.h"

namespace services {

// Reads the backup document in a file, streaming, so that only the records
// are held; `progress` hears the bytes read so far out of the file's size.
// Throws BackupError when the file cannot be read and model::RecordError
// when it holds no valid document (model::BackupRefusal when it holds more
// than the limits allow). Touches no box: safe on a worker thread.
model::DatabaseDorv readBackupDocumentFile(const QString& path, const model::BackupLimits& limits = {},
                                           const std::function<void(qint64 read, qint64 size)>& progress = {});

}  // namespace services
