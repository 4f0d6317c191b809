/*
 * Lets a backup be restored in part, in two steps joined by a file stamp. readBackupRows stamps
 * the file, reads its rows on a worker and hands back both, or a refusal already reported.
 * restoreSelectedItems takes that object with the chosen rows, checks the stamp, and gives
 * runRestore a reader that reads the chosen records again and checks the stamp once more. It must
 * therefore get the same path the rows came from.
 */
#include "load_backup_tools.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "app/held_context.h"
#include "backup_texts.h"
#include "common/jobs/long_jobs.h"
#include "restore_run.h"
#include "services/backup/backup_error.h"
#include "services/backup/backup_kind.h"
#include "services/backup/backup_restore.h"
#include "common/jobs/run_then_callback.h"

namespace app {

namespace {

struct ReadResult {
    std::shared_ptr<BackupRows> rows;
    std::exception_ptr error;
    // False when the file was read without an error but gave no document, so the continuation can
    // tell this from a failure.
    bool documentFound = true;
};

// Reports the failure and wraps what the user was told in an object without rows. With no error
// the message itself is shown; with one, the text made from the error is shown and the message
// goes to the error report.
std::shared_ptr<BackupRows> failed(UiContext* context, const std::exception_ptr& error,
                                   const std::optional<QString>& message = {}) {
    auto rows = std::make_shared<BackupRows>();
    rows->refusal =
        reportBackupFailure(context, error, backup_texts::readBackupTitle(), backup_texts::kReadBackupRoute, message);
    return rows;
}

}  // namespace

QFuture<std::shared_ptr<BackupRows>> LoadBackupTools::readBackupRows(
    UiContext* context, const QString& path, const ProgressListener& progress,
    const std::function<void(std::shared_ptr<std::vector<services::RecordRow>>)>& waresFirst) {
    if (services::backupKindOf(path) == services::BackupKind::unknown)
        return QtFuture::makeReadyFuture(failed(context, nullptr, backup_texts::unknownFormat()));
    const HeldContext held(context);
    auto work = jobs::run([path, relay = ProgressRelay(progress, held.page()), page = held.page(), waresFirst]() mutable {
        ReadResult result;
        std::function<void(std::vector<services::RecordRow>)> ahead;
        if (waresFirst)
            ahead = [&](std::vector<services::RecordRow> wares) {
                // Moved behind a shared pointer, so the post carries the rows to the page without
                // copying them.
                page.post([waresFirst, rows = std::make_shared<std::vector<services::RecordRow>>(std::move(wares))] {
                    waresFirst(rows);
                });
            };
        try {
            // Removed, with what was unpacked into it, when this block ends, so the rows must be
            // taken before then.
            QTemporaryDir folder;
            if (!folder.isValid()) throw std::runtime_error(folder.errorString().toStdString());
            // Stamped before it is read: a change while it is read shows at the restore.
            const services::FileStamp stamp = services::fileStamp(path);
            // Stays empty when prepareRestore never calls the reader below, which is how a backup
            // without a document shows.
            std::optional<services::DocumentRows> rows;
            services::prepareRestore(path, folder.path(), services::ExtractScope::document,
                                     [&](const QString& documentPath) {
                                         rows = services::readDocumentRows(documentPath, ahead, {},
                                                                           [&](qint64 read, qint64 size) { relay(read, size); });
                                         // The reader has to return records, but only the rows are
                                         // wanted here, so an empty set goes back and is dropped.
                                         return model::DatabaseDorv();
                                     });
            if (rows) result.rows = std::make_shared<BackupRows>(BackupRows{std::move(*rows), stamp});
            else result.documentFound = false;
        } catch (...) {
            result.error = std::current_exception();
        }
        // Behind a pointer, so done.result() copies no rows.
        return std::make_shared<ReadResult>(std::move(result));
    });
    return jobs::thenCallback(work, qApp, [held](const QFuture<std::shared_ptr<ReadResult>>& done) {
        const std::shared_ptr<ReadResult> result = done.result();
        UiContext* const context = held.get();
        if (result->error) return failed(context, result->error);
        if (!result->documentFound)
            return failed(context, std::make_exception_ptr(services::documentMissing()), backup_texts::noDocument());
        return result->rows;
    });
}

QFuture<bool> LoadBackupTools::restoreSelectedItems(UiContext* context, const services::BackupBoxes& boxes,
                                                    const QString& path, const BackupRows& read,
                                                    services::ChosenRows chosen, WareProvider& wares,
                                                    const ProgressListener& progress) {
    const RestoreReport report{backup_texts::restoreSelectedTitle(), backup_texts::kRestoreSelectedRoute,
                               backup_texts::restored()};
    // Copied out, as `read` is a reference and may be gone when the worker uses the stamp.
    const services::FileStamp stamp = read.stamp;
    // Told at once when it shows already; the read tells a change made later.
    try {
        services::checkUnchanged(path, stamp);
    } catch (...) {
        reportBackupFailure(context, std::current_exception(), report.failureTitle, report.failureRoute);
        return QtFuture::makeReadyFuture(false);
    }
    // Runs on the worker, called by prepare in place of the full read; the layout found with the
    // rows is used again.
    auto chosenRecords = [path, stamp, layout = read.document.layout, chosen = std::move(chosen)](
                             const QString& documentPath, const std::function<void(qint64, qint64)>& progress) {
        auto records = services::readChosenRecords(documentPath, layout, chosen, {}, progress);
        // Checked after the read, so a change made during it is caught too; the throw ends in
        // prepare's catch, before any put.
        services::checkUnchanged(path, stamp);
        return records;
    };
    return runRestore(context, boxes, path, services::ExtractScope::everything, chosenRecords, report, wares, progress);
}

}  // namespace app
