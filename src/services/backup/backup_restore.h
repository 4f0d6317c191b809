#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "backup_boxes.h"
#include "backup_document_file.h"
#include "backup_zip_reader.h"
#include "model/database_dorv.h"

namespace services {

// A backup file read and checked, not yet restored.
struct PreparedRestore {
    std::optional<model::DatabaseDorv> document;  // none: a ZIP file without "data-file.brm"
    ExtractedBackup files;                        // what came out of a ZIP file, in the caller's folder
};

// Reads a backup file of a known kind (backupKindOf): a plain document, or a
// ZIP file unpacked into `folder` (a fresh temporary folder) as far as
// `scope` asks. `progress` hears the document's bytes read out of its size;
// `waresFirst` the document's wares before its other lists are read, as
// readBackupDocumentFile tells.
// Throws BackupError, model::RecordError, or NotRegularFile (at once) for a
// path that leads to no regular file. Touches no box: safe on a worker
// thread.
PreparedRestore prepareRestore(const QString& path, const QString& folder, ExtractScope scope,
                               const ZipLimits& limits = {},
                               const std::function<void(qint64 read, qint64 size)>& progress = {},
                               const WaresFirst& waresFirst = {});

// Reads the document of a backup file from where it lies (the file itself,
// or where it was unpacked), as much of it as its reader keeps.
using DocumentReader = std::function<model::DatabaseDorv(const QString& documentPath)>;

// As above, the document read by `read`.
PreparedRestore prepareRestore(const QString& path, const QString& folder, ExtractScope scope,
                               const DocumentReader& read, const ZipLimits& limits = {});

// The application's picture folders.
struct PictureFolders {
    QString wares;
    QString customers;
};

// Puts the records (all or nothing, see putDocument), then points every
// picture path at the picture folders.
void restoreRecords(PreparedRestore prepared, BackupBoxes& boxes, const PictureFolders& folders);

// Brings in the pictures, then restores the records.
void applyRestore(PreparedRestore prepared, BackupBoxes& boxes, const PictureFolders& folders);

}  // namespace services
