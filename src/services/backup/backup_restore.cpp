#include "backup_restore.h"

#include "backup_error.h"
#include "backup_kind.h"
#include "backup_restorer.h"

namespace services {

PreparedRestore prepareRestore(const QString& path, const QString& folder, ExtractScope scope, const ZipLimits& limits,
                               const std::function<void(qint64, qint64)>& progress, const WaresFirst& waresFirst) {
    PreparedRestore prepared;
    switch (backupKindOf(path)) {
    case BackupKind::document:
        if (scope != ExtractScope::pictures) prepared.document = readBackupDocumentFile(path, limits, progress, waresFirst);
        break;
    case BackupKind::zip:
        prepared.files = extractBackup(path, folder, scope, limits);
        if (prepared.files.documentPath) prepared.document = readBackupDocumentFile(*prepared.files.documentPath, limits, progress, waresFirst);
        break;
    case BackupKind::unknown:
        throw BackupError(("not a backup file: " + path).toStdString());
    }
    return prepared;
}

void restoreRecords(PreparedRestore prepared, BackupBoxes& boxes, const PictureFolders& folders) {
    if (prepared.document) putDocument(std::move(*prepared.document), boxes);
    rebasePicturePaths(boxes, folders.wares, folders.customers);
}

void applyRestore(PreparedRestore prepared, BackupBoxes& boxes, const PictureFolders& folders) {
    bringInPictures(prepared.files, folders.wares, folders.customers);
    restoreRecords(std::move(prepared), boxes, folders);
}

}  // namespace services
