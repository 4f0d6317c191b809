#pragma once

#include <QFuture>
#include <QString>
#include <functional>
#include <optional>

#include "backup_messages.h"
#include "backup_progress.h"
#include "model/database_dorv.h"
#include "services/backup/backup_boxes.h"
#include "services/backup/backup_zip_reader.h"

namespace app {

class UiContext;
class WareProvider;

// How one restore reports: the title of its failures (and the route printed
// with them), and its success message.
struct RestoreReport {
    QString failureTitle;
    std::optional<QString> failureRoute;
    QString success;
};

// Reads the document of a backup file from where it lies, telling the bytes
// read out of its size, as much of it as a restore takes.
using ReadDocument = std::function<model::DatabaseDorv(const QString& documentPath,
                                                       const std::function<void(qint64 read, qint64 size)>& progress)>;

// Restores a backup file of a known kind. On a worker the file is unpacked
// into a temporary folder of its own (gone when the restore ends), its
// document read and checked (by `read` when given, else whole), and then
// its pictures brought in; then, on the user interface thread, the
// records are put all or nothing, the picture paths are rebased and the ware groups
// reloaded. Every failure is recorded and shown; the future yields whether
// the records were restored (a failure after the puts is told as such, with
// the records kept). The context's page may go first: the restore is still
// done, and what comes after reaches the error recorder alone. The ware groups
// must outlive the future.
QFuture<bool> runRestore(UiContext* context, const services::BackupBoxes& boxes, const std::optional<QString>& path,
                         services::ExtractScope scope, const ReadDocument& read, const RestoreReport& report,
                         WareProvider& wares, const ProgressListener& progress);

// Records a failure of the backup tools under its title, and shows, and
// gives back, what the user is told of it (backupFailureMessage); given no
// failure, `message`.
QString reportBackupFailure(UiContext* context, const std::exception_ptr& error, const QString& title,
                            const std::optional<QString>& route, const std::optional<QString>& message = {},
                            BackupStep step = BackupStep::restoring);

}  // namespace app
