#pragma once

#include <QFuture>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backup_progress.h"
#include "services/backup/backup_document_rows.h"
#include "services/backup/backup_boxes.h"

namespace app {

class UiContext;
class WareProvider;

// A backup file's rows, for the user to choose from, and how the file stood
// when they were read; or, for a file that could not be read, none and why.
struct BackupRows {
    services::DocumentRows document;
    services::FileStamp stamp;
    std::optional<QString> refusal;  // as the user was told it
};

// Reads a backup file's rows for the user to choose from, and restores the
// records the user chose, read again from the file.
class LoadBackupTools {
public:
    // The rows of a backup file of any kind, read and checked on a worker
    // (services::readDocumentRows); nothing is put and no picture unpacked,
    // and no record is held once its row is taken. After a failure, which it
    // reports, no rows, and what the user was told of it. The context's page
    // may go first: a failure then reaches the error recorder alone. Never
    // null.
    //
    // `waresFirst`, on the user interface thread while its page lives, hears
    // the wares' rows, read and checked while the other lists are still
    // read; the future's rows then hold none of the wares (waresAhead).
    static QFuture<std::shared_ptr<BackupRows>> readBackupRows(
        UiContext* context, const QString& path, const ProgressListener& progress = {},
        const std::function<void(std::shared_ptr<std::vector<services::RecordRow>>)>& waresFirst = {});

    // Puts the chosen records of the backup file at `path`, whose rows were
    // read as `read` tells, by id (all or nothing); brings in the pictures of
    // a ZIP backup, rebases the picture paths and reloads the ware groups.
    // A file changed since its rows were read is refused as such, with
    // nothing written. Reports its own outcome; yields whether the restore
    // was done.
    static QFuture<bool> restoreSelectedItems(UiContext* context, const services::BackupBoxes& boxes, const QString& path,
                                              const BackupRows& read, services::ChosenRows chosen, WareProvider& wares,
                                              const ProgressListener& progress = {});
};

}  // namespace app
