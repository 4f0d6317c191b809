/*
 * Writes backup files and starts full restores. createBackup refuses early, takes its snapshot of
 * the boxes on the calling thread, then hands target, records and folders to a worker job that
 * writes the zip; a continuation on qApp shows the outcome and yields the path. The shared
 * running_ flag goes up once the snapshot has succeeded and comes down at the start of that
 * continuation. The restore methods choose what to read and which titles to report under, and
 * runRestore does the work.
 */
#include "backup_tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

#include "app/errors/error_handler.h"
#include "app/held_context.h"
#include "app/paths/address.h"
#include "app/ui_context.h"
#include "backup_messages.h"
#include "backup_texts.h"
#include "common/jobs/long_jobs.h"
#include "restore_run.h"
#include "services/backup/backup_boxes.h"
#include "services/backup/backup_kind.h"
#include "services/backup/backup_restorer.h"
#include "services/backup/backup_zip_writer.h"
#include "common/jobs/run_then_callback.h"

namespace app {

namespace {

// What the worker hands to the continuation; a null error means the zip was written.
struct Written {
    QString path;
    services::WrittenBackup backup;
    std::exception_ptr error;
};

// A null context is allowed and shows nothing, since the page may be gone when a job ends.
void show(UiContext* context, const QString& text, SnackType type) {
    if (context) showSnackBar(*context, text, type);
}

QFuture<std::optional<QString>> none() { return QtFuture::makeReadyFuture(std::optional<QString>()); }

// The pictures too large for a restore are told by name and kept in the error log.
void reportLeftOut(UiContext* context, const std::vector<QString>& names) {
    const QString message = picturesLeftOutMessage(names);
    ErrorHandler::errorManger(context, nullptr,
                              {.errorText = message, .showSnackbar = false, .title = backup_texts::kPicturesLeftOut});
    show(context, message, SnackType::warning);
}

}  // namespace

BackupTools::BackupTools(const BackupOptions& options, const QDateTime& madeAt)
    : name_(options.backupFileName, options.quickBackup, options.appendDateTime, madeAt) {}

QFuture<std::optional<QString>> BackupRunner::createBackup(
    const BackupTools& backup, UiContext* context, const services::BackupBoxes& boxes,
    const std::optional<QString>& directory,
    const std::optional<std::vector<std::shared_ptr<const model::Ware>>>& wareList, const ProgressListener& progress) {
    if (!directory || directory->isEmpty()) {
        show(context, backup_texts::noFolder(), SnackType::warning);
        return none();
    }
    // Checked before the snapshot, so a refused second backup reads nothing from the boxes.
    if (*running_) {
        show(context, backup_texts::busy(), SnackType::warning);
        return none();
    }
    model::BackupRecords records;
    std::vector<services::PictureFolder> folders;
    // A throw in here ends before running_ is set, so a failed snapshot does not block the next
    // backup.
    try {
        records = boxes.snapshot(wareList);
        const QString wares = Address::waresDirectory();
        const QString customers = Address::customersDirectory();
        // For a quick backup the list stays empty, and the writer gets the records alone.
        if (!backup.quickBackup()) folders = {{wares, QStringLiteral("wares")}, {customers, QStringLiteral("customers")}};
    } catch (...) {
        reportBackupFailure(context, std::current_exception(), backup_texts::kCreateBackupError, std::nullopt,
                            std::nullopt, BackupStep::saving);
        return none();
    }
    *running_ = true;
    const QString target = QDir(*directory).filePath(backup.zipFileName());
    const HeldContext held(context);
    // The job owns what it uses, since `backup` and `progress` are references that may be gone
    // when it runs; mutable lets the relay remember its last value.
    auto work = jobs::run([target, records = std::move(records), folders = std::move(folders),
                           relay = ProgressRelay(progress, held.page())]() mutable {
        Written written{target, {}, nullptr};
        try {
            written.backup = services::writeBackupZip(target, records, folders,
                                                      [&](std::size_t done, std::size_t total) { relay(done, total); });
        } catch (...) {
            // Kept as a value: thrown out of the job, it would be rethrown by done.result() and
            // end the continuation before the flag is cleared.
            written.error = std::current_exception();
        }
        return written;
    });
    // The zip may be written before the continuation is attached: jobs::thenCallback, not QFuture::then.
    return jobs::thenCallback(work, qApp, [held, running = running_, full = !backup.quickBackup()](
                                              const QFuture<Written>& done) -> std::optional<QString> {
        const Written written = done.result();
        *running = false;
        // Asked for only now, not captured as a pointer, because the page can close while the zip
        // is being written.
        UiContext* const context = held.get();
        if (written.error) {
            reportBackupFailure(context, written.error, backup_texts::kCreateZipError, std::nullopt, std::nullopt,
                                BackupStep::saving);
            return std::nullopt;
        }
        show(context, full ? savedWithPicturesMessage(written.backup.pictures) : backup_texts::saved(),
             SnackType::success);
        if (!written.backup.leftOutPictures.empty()) reportLeftOut(context, written.backup.leftOutPictures);
        return written.path;
    });
}

QFuture<bool> BackupTools::readZipFile(UiContext* context, const services::BackupBoxes& boxes, const QString& path,
                                       WareProvider& wares,
                                       const ProgressListener& progress) {
    // A zip leaves the switch and goes on below; the other two kinds are settled here, an unknown
    // one without starting a job.
    switch (services::backupKindOf(path)) {
    case services::BackupKind::document:
        return restoreBrmFileBackup(context, boxes, path, wares, progress);
    case services::BackupKind::unknown:
        show(context, backup_texts::unknownFile(), SnackType::error);
        return QtFuture::makeReadyFuture(false);
    case services::BackupKind::zip:
        break;
    }
    // The empty reader makes the restore read the whole document rather than chosen records.
    return runRestore(context, boxes, path, services::ExtractScope::everything, {},
                      {backup_texts::readZipTitle(), backup_texts::kReadZipRoute, backup_texts::restored()}, wares,
                      progress);
}

QFuture<bool> BackupTools::restoreBrmFileBackup(UiContext* context, const services::BackupBoxes& boxes,
                                                const QString& path, WareProvider& wares,
                                                const ProgressListener& progress) {
    return runRestore(context, boxes, path, services::ExtractScope::document, {},
                      {backup_texts::kRestoreBrmTitle, std::nullopt, backup_texts::restored()}, wares, progress);
}

void BackupTools::updateImagePath(services::BackupBoxes boxes) {
    // The restores do not need this call: runRestore rebases the stored paths itself after its
    // puts, from an index of the folders made on its worker.
    services::rebasePicturePaths(boxes, Address::waresImage(), Address::customersImage());
}

std::optional<QString> BackupTools::chooseDirectory() {
    // A cancelled dialog gives an empty string; handed on as none, it makes createBackup answer
    // with the no-folder warning.
    const QString folder = QFileDialog::getExistingDirectory(nullptr, backup_texts::chooseFolder());
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

}  // namespace app
