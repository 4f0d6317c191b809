/*
 * Splits a restore into two steps. prepareRestore reads the backup, unpacking a ZIP file first,
 * and leaves the boxes alone, so a backup that cannot be read changes no record. restoreRecords or
 * applyRestore then writes what was prepared, the second bringing in the pictures too.
 */
#include "backup_restore.h"

#include "backup_error.h"
#include "backup_kind.h"
#include "backup_restorer.h"

namespace services {

PreparedRestore prepareRestore(const QString& path, const QString& folder, ExtractScope scope, const ZipLimits& limits,
                               const std::function<void(qint64, qint64)>& progress, const WaresFirst& waresFirst) {
    return prepareRestore(
        path, folder, scope,
        [&](const QString& documentPath) { return readBackupDocumentFile(documentPath, limits, progress, waresFirst); },
        limits);
}

PreparedRestore prepareRestore(const QString& path, const QString& folder, ExtractScope scope,
                               const DocumentReader& read, const ZipLimits& limits) {
    PreparedRestore prepared;
    switch (backupKindOf(path)) {
    case BackupKind::document:
        // A plain document carries no picture files, so asking for pictures alone reads nothing
        // and gives an empty result.
        if (scope != ExtractScope::pictures) prepared.document = read(path);
        break;
    case BackupKind::zip:
        prepared.files = extractBackup(path, folder, scope, limits);
        if (prepared.files.documentPath) prepared.document = read(*prepared.files.documentPath);
        break;
    case BackupKind::unknown:
        throw BackupError(("not a backup file: " + path).toStdString(), BackupError::Fault::notBackup);
    }
    return prepared;
}

void restoreRecords(PreparedRestore prepared, BackupBoxes& boxes, const PictureFolders& folders) {
    // Without a document the stored records stay, but their picture paths are still rebased.
    if (prepared.document) putDocument(std::move(*prepared.document), boxes);
    rebasePicturePaths(boxes, folders.wares, folders.customers);
}

void applyRestore(PreparedRestore prepared, BackupBoxes& boxes, const PictureFolders& folders) {
    // Pictures first: the rebasing that ends restoreRecords drops a path whose picture is not in
    // the folder.
    bringInPictures(prepared.files, folders.wares, folders.customers);
    restoreRecords(std::move(prepared), boxes, folders);
}

}  // namespace services
