#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "model/backup_limits.h"
#include "model/database_dorv.h"

namespace services {

// Hears a document's wares, read and checked, before its other lists are read.
using WaresFirst = std::function<void(std::vector<model::Ware> wares)>;

// Reads the backup document in a file, streaming, so that only the records
// are held; `progress` hears the bytes read so far out of the file's size.
// Throws BackupError when the file cannot be read and model::RecordError
// when it holds no valid document (model::BackupRefusal when it holds more
// than the limits allow). Touches no box: safe on a worker thread.
//
// The document's lists are found in a quick pass and read in stretches side
// by side, by the rules the document is read with; a document that cannot
// be outlined, or whose lists fail so read, is read whole, so that the
// failure thrown is always its first.
//
// With `waresFirst`, the wares are read so before the other lists and
// handed to `waresFirst`: the document then comes without them (its wares
// none). Whatever the wares hold, the whole document is still read and
// checked. When the wares cannot be read ahead (no single list of them, or
// one that fails), `waresFirst` hears nothing and the document comes whole.
//
// The records come with their alike values shared (model::AlikeValues), the
// wares handed ahead too, so that they hold no more memory than the store's
// load of the same records.
model::DatabaseDorv readBackupDocumentFile(const QString& path, const model::BackupLimits& limits = {},
                                           const std::function<void(qint64 read, qint64 size)>& progress = {},
                                           const WaresFirst& waresFirst = {});

}  // namespace services
